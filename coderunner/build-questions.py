# SPDX-FileCopyrightText: 2026 the uebungsprogramme authors
# SPDX-License-Identifier: MIT
#
# usage: python3 build-questions.py OUTPUT VERSION BIN SOURCE
# The CodeRunner questions as one Moodle XML file, OUTPUT: a question for each program,
# its task in German with a sample session and the lines it prints, made by running the
# static x86_64 programs in BIN; and in each the template, which checks an answer with the
# check and the program carried in the question. SOURCE is the project's folder.
import base64
import json
import os
import re
import subprocess
import sys

OUTPUT, VERSION, BIN, SOURCE = sys.argv[1:5]
HERE = os.path.join(SOURCE, 'coderunner')
LIMIT = 1024 * 1024

# What Jobe may spend, and how it is shared: each compiler gets COMPILE seconds of processor
# time (the answer, and for task-functions the calls of its functions), the check WHOLE
# seconds in all for the solution's runs, PER_CASE of them for each. The solution's
# processes share one processor, so that they count no more than the time that passes.
PER_CASE = 2
WHOLE = 10
COMPILE = 4
CPU_LIMIT = 2 * COMPILE + WHOLE + 7

# The sample session's input, where a program reads any: README's.
SAMPLE_INPUT = {'countdown-ask': '3\n10\n', 'countdown-dayofyear': '3\n10\n'}
# The random cases are the same in every check of a question, and so is its mark.
SEED = 2026



def cdata(text):
    """Text as it is: Moodle's import drops white space between entities, but not in CDATA."""
    if ']]>' in text:
        sys.exit(f'build-questions: text with "]]>" cannot stand in CDATA: {text[:60]}')
    return '<![CDATA[' + text + ']]>'


def read(*path):
    with open(os.path.join(*path), encoding='utf-8') as file:
        return file.read()


def titles():
    """The programs' titles, as the web console's menu and SCORM items have them."""
    found = re.findall(r"'([a-z-]+)': \{ title: '([^']+)'", read(SOURCE, 'web', 'about.js'))
    return dict(found)


def run(program, given):
    done = subprocess.run([os.path.join(BIN, program)], input=given.encode(), stdout=subprocess.PIPE, check=True)
    return done.stdout.decode('utf-8')


def escape(text):
    return text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')


def session(program):
    """A terminal's screen: each line the program writes, and after each question the answer typed."""
    given = SAMPLE_INPUT.get(program, '')
    lines = run(program, given).splitlines(keepends=True)
    typed = given.splitlines(keepends=True)
    shown = f'$ <kbd>{program}</kbd>\n'
    for index, line in enumerate(lines):
        shown += escape(line)
        if index < len(typed):
            shown += '<kbd>' + escape(typed[index].rstrip('\n')) + '</kbd>\n'
    return '<pre>' + shown + '</pre>'


def c_string(line):
    return '"' + line.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\n') + '"'


def printed(program):
    """Each line as the check shows it, so that a space before its end shows."""
    lines = run(program, SAMPLE_INPUT.get(program, '')).splitlines(keepends=True)
    return '<ol>' + ''.join(f'<li><code>{escape(c_string(line))}</code></li>' for line in lines) + '</ol>'


def functions():
    """The six functions' declarations, as the library's header has them."""
    header = read(SOURCE, 'task-functions', 'include', 'uebungsprogramme', 'tasks.h')
    declarations = [line.replace('std::', '') for line in header.splitlines() if re.match(r'^[a-z].*\);$', line)]
    return '<pre>' + escape('\n'.join(declarations)) + '</pre>'


def carried(name, path):
    with open(path, 'rb') as file:
        content = base64.b64encode(file.read()).decode('ascii')
    return f'      <file name="{name}" path="/" encoding="base64">{content}</file>\n'


def question(program, title, template):
    task = read(HERE, 'tasks', program + '.html')
    task = task.replace('@SESSION@', session(program)).replace('@LINES@', printed(program))
    if '@FUNCTIONS@' in task:
        task = task.replace('@FUNCTIONS@', functions())
    task += read(HERE, 'tasks', 'check.html').replace('@PER_CASE@', str(PER_CASE))
    # Their licence lines are the files', not the questions'.
    task = re.sub(r'<!-- SPDX-[^>]*-->\n', '', task)
    files = [('uebungsprogramme-check', os.path.join(BIN, 'uebungsprogramme-check')),
             (program, os.path.join(BIN, program))]
    if program == 'task-functions':
        files += [('task-functions-calls', os.path.join(BIN, 'task-functions-calls')),
                  ('task-functions-calls.c', os.path.join(SOURCE, 'task-functions', 'calls.c'))]
    parameters = {'programm': program, 'seed': SEED, 'timeout': PER_CASE, 'gesamtzeit': WHOLE,
                  'uebersetzen': COMPILE}
    fields = {
        'coderunnertype': 'multilanguage',
        'prototypetype': '0',
        'allornothing': '0',
        'penaltyregime': '0',
        'precheck': '0',
        'hidecheck': '0',
        'showsource': '0',
        'answerboxlines': '20',
        'answerboxcolumns': '100',
        'answerpreload': '',
        'globalextra': '',
        'useace': '1',
        'resultcolumns': '',
        'template': cdata(template),
        'iscombinatortemplate': '1',
        'allowmultiplestdins': '1',
        'answer': '',
        'validateonsave': '0',
        'testsplitterre': cdata('|#<ab@17943918#@>#\\n|ms'),
        'language': 'python3',
        'acelang': 'C*,C++',
        'sandbox': 'jobesandbox',
        'grader': 'TemplateGrader',
        'cputimelimitsecs': str(CPU_LIMIT),
        'memlimitmb': '1000',
        'sandboxparams': '',
        'templateparams': cdata(json.dumps(parameters)),
        'hoisttemplateparams': '0',
        'extractcodefromjson': '1',
        'templateparamslang': 'None',
        'templateparamsevalpertry': '0',
        'templateparamsevald': '',
        'twigall': '0',
        'uiplugin': 'ace',
        'uiparameters': '',
        'attachments': '0',
        'attachmentsrequired': '0',
        'maxfilesize': '10240',
        'filenamesregex': '',
        'filenamesexplain': '',
        'displayfeedback': '1',
        'giveupallowed': '0',
        'prototypeextra': '',
    }
    xml = '  <question type="coderunner">\n'
    xml += f'    <name>\n      <text>{escape(program)}: {escape(title)}</text>\n    </name>\n'
    xml += f'    <questiontext format="html">\n      <text>{cdata(task)}</text>\n    </questiontext>\n'
    xml += '    <generalfeedback format="html">\n      <text></text>\n    </generalfeedback>\n'
    xml += '    <defaultgrade>1</defaultgrade>\n    <penalty>0</penalty>\n    <hidden>0</hidden>\n'
    xml += f'    <idnumber>uebungsprogramme-{escape(program)}</idnumber>\n'
    for field, value in fields.items():
        xml += f'    <{field}>{value}</{field}>\n'
    xml += '    <testcases>\n'
    xml += ''.join(carried(name, path) for name, path in files)
    xml += '    </testcases>\n  </question>\n'
    return xml


def main():
    template = read(HERE, 'template.py')
    programs = titles()
    text = '<?xml version="1.0" encoding="UTF-8"?>\n'
    text += f'<!-- uebungsprogramme {VERSION}: a CodeRunner question for each program, MIT licence -->\n'
    text += '<quiz>\n'
    text += ''.join(question(program, title, template) for program, title in programs.items())
    text += '</quiz>\n'
    data = text.encode('utf-8')
    if len(data) > LIMIT:
        sys.exit(f'build-questions: {OUTPUT} would have {len(data)} bytes, more than {LIMIT}')
    with open(OUTPUT + '.partial', 'wb') as file:
        file.write(data)
    os.replace(OUTPUT + '.partial', OUTPUT)


main()
