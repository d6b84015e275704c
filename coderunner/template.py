# SPDX-FileCopyrightText: 2026 the uebungsprogramme authors
# SPDX-License-Identifier: MIT
#
# The question's template: compiles the student's answer, checks it with the project's own
# uebungsprogramme-check against the project's own program, and hands CodeRunner the
# check's report and the share of cases as expected. It compiles, runs and wraps; the
# comparison and the report are the check's alone.
#
# It runs in Jobe's folder, where every process of the run is the same user: the check and
# the student's program run in a folder of their own outside it, and what the student's
# program could reach is looked at before the mark is given.
import ctypes
import html
import json
import os
import resource
import shutil
import subprocess
import tempfile
import xml.etree.ElementTree

ANSWER = """{{ STUDENT_ANSWER | e('py') }}"""
LANGUAGE = """{{ ANSWER_LANGUAGE | e('py') }}"""
PROGRAM = """{{ QUESTION.parameters.programm | e('py') }}"""
SEED = """{{ QUESTION.parameters.seed | e('py') }}"""
TIMEOUT = """{{ QUESTION.parameters.timeout | e('py') }}"""
WHOLE = """{{ QUESTION.parameters.gesamtzeit | e('py') }}"""
COMPILE_SECONDS = int("""{{ QUESTION.parameters.uebersetzen | e('py') }}""")

CHECKER = 'uebungsprogramme-check'
CALLS = 'task-functions-calls'
LANGUAGES = {'c': ('C', 'gcc', '.c', ['-lm']), 'c++': ('C++', 'g++', '.cpp', [])}
# Where Jobe puts the run's standard output and error, in the folder it starts the run in,
# and reads them back from by name once the run has ended: no program of the run may have
# put files of its own there.
JOBE_READS = ('prog.out', 'prog.err')
# Enough of a compiler's messages to find the first fault; all of them can fill megabytes.
MESSAGES_SHOWN = 10000


class Ruleset(ctypes.Structure):
    _fields_ = [('fs', ctypes.c_uint64), ('net', ctypes.c_uint64), ('scoped', ctypes.c_uint64)]


def private():
    """No other process of this user may read this one's memory or descriptors; and where
    the kernel has Landlock, nothing started from here may look into, trace or signal a
    process outside, such as the shell Jobe starts this in, which shows Jobe's folder."""
    try:
        libc = ctypes.CDLL(None, use_errno=True)
        libc.prctl(4, 0, 0, 0, 0)  # PR_SET_DUMPABLE
        abi = libc.syscall(444, None, ctypes.c_size_t(0), ctypes.c_uint32(1))  # its version
        if abi < 1:
            return
        # Making block devices, which no program here may anyway, is all it forbids of files.
        rules = Ruleset(1 << 11, 0, 3 if abi >= 6 else 0)
        size = 24 if abi >= 6 else 16 if abi >= 4 else 8
        ruleset = libc.syscall(444, ctypes.byref(rules), ctypes.c_size_t(size), ctypes.c_uint32(0))
        if ruleset >= 0 and libc.prctl(38, 1, 0, 0, 0) == 0:  # PR_SET_NO_NEW_PRIVS
            libc.syscall(446, ctypes.c_int(ruleset), ctypes.c_uint32(0))  # landlock_restrict_self
            os.close(ruleset)
    except (OSError, AttributeError):
        pass


def identity(path):
    try:
        stat = os.stat(path, follow_symlinks=False)
        return stat.st_dev, stat.st_ino
    except OSError:
        return None


def where_jobe_reads():
    """The files Jobe reads the run's output back from, by name, once it has ended."""
    return {path: identity(path) for path in (os.path.abspath(name) for name in JOBE_READS)}


def verdict(fraction, text, jobe_reads):
    """The mark and what the student sees, where Jobe will read them."""
    replaced = [path for path, was in jobe_reads.items() if identity(path) != was]
    if replaced:
        # The student's program put files of its own where Jobe reads the result: they go,
        # and the verdict stands there instead, as nothing of that program runs any more.
        for path in replaced:
            if os.path.isdir(path) and not os.path.islink(path):
                shutil.rmtree(path, ignore_errors=True)
            elif os.path.lexists(path):
                os.unlink(path)
        output = os.path.abspath(JOBE_READS[0])
        if output in replaced:
            os.dup2(os.open(output, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o644), 1)
        fraction = 0.0
        text = paragraph('Die Lösung hat die Dateien ersetzt, in denen diese Prüfung ihr Ergebnis ablegt: '
                         'keine Punkte.')
    print(json.dumps({'fraction': fraction, 'prologuehtml': text}), flush=True)


def paragraph(words):
    return '<p>' + html.escape(words) + '</p>'


def block(text):
    return '<pre>' + html.escape(text) + '</pre>' if text else ''


def limited(seconds):
    """Compilers get this much processor time each, not more."""
    def apply():
        resource.setrlimit(resource.RLIMIT_CPU, (seconds, seconds))
    return apply


def compile_answer(language, folder, name):
    """Compiles the answer in `folder` as `language` into `name`; returns (ok, messages)."""
    source = name + LANGUAGES[language][2]
    with open(os.path.join(folder, source), 'w', encoding='utf-8') as file:
        file.write(ANSWER)
    return build(language, folder, source, name)


def build(language, folder, source, name, definitions=()):
    """Compiles, then links: a linker's message names the object, not a temporary file."""
    _, compiler, _, libraries = LANGUAGES[language]
    messages = ''
    for command in ([compiler, '-x', 'c' if language == 'c' else 'c++', '-c', *definitions, '-o', name + '.o', source],
                    [compiler, '-o', name, name + '.o', *libraries]):
        done = subprocess.run(command, cwd=folder, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, preexec_fn=limited(COMPILE_SECONDS),
                              start_new_session=True, env=environment(), check=False)
        messages += done.stdout.decode('utf-8', 'replace')
        if len(messages) > MESSAGES_SHOWN:
            messages = messages[:MESSAGES_SHOWN] + '\n…\n'
        if done.returncode != 0:
            return False, messages
    return True, messages


def environment():
    """What a program needs of the environment, and no word of Jobe's folder."""
    return {key: value for key, value in os.environ.items()
            if key in ('PATH', 'LANG', 'TMPDIR') or key.startswith('LC_')}


def junit_counts(report):
    """Cases as expected and cases in all, from the check's JUnit report."""
    report.seek(0)
    suite = xml.etree.ElementTree.parse(report).getroot().find('testsuite')
    tests = int(suite.get('tests'))
    passed = tests - sum(int(suite.get(kind)) for kind in ('failures', 'errors', 'skipped'))
    return passed, tests


def check(folder, language):
    """Compiles and checks; returns (fraction, html)."""
    name, _, suffix, _ = LANGUAGES[language]
    ok, messages = compile_answer(language, folder, 'loesung')
    if not ok:
        other = 'c++' if language == 'c' else 'c'
        if compile_answer(other, folder, 'anders')[0]:
            other_name = LANGUAGES[other][0]
            return 0.0, paragraph(f'Das ist {other_name}, nicht {name}: wählen Sie oben „{other_name}“ '
                                  f'als Sprache, oder schreiben Sie die Lösung in {name}.')
        return 0.0, (paragraph(f'Die Lösung lässt sich nicht als {name} übersetzen:') + block(messages))
    command = [os.path.join(folder, CHECKER), '--zeigen', '3', '--seed', SEED, '--timeout', TIMEOUT,
               '--gesamtzeit', WHOLE]
    if PROGRAM == 'task-functions':
        ok, messages = build(language, folder, CALLS + '.c', 'aufrufe', ['-DSOLUTION="loesung' + suffix + '"'])
        if not ok:
            return 0.0, (paragraph('Die sechs Funktionen lassen sich nicht aufrufen, wie die Aufgabe sie '
                                   'beschreibt:') + block(messages))
        command += ['--aufrufe', './aufrufe']
    with tempfile.TemporaryFile() as report:
        # The report goes to a file that has no name, that only this process and the check hold.
        command += ['--junit', f'/dev/fd/{report.fileno()}', PROGRAM, './loesung']
        done = subprocess.run(command, cwd=folder, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, pass_fds=(report.fileno(),), env=environment(),
                              check=False)
        said = done.stdout.decode('utf-8', 'replace')
        if done.returncode not in (0, 1):
            how = (f'mit dem Signal {-done.returncode}' if done.returncode < 0
                   else f'mit dem Status {done.returncode}')
            return 0.0, (paragraph(f'Die Prüfung endete nicht wie vorgesehen, {how}: keine Punkte.')
                         + block(said + done.stderr.decode('utf-8', 'replace')))
        try:
            passed, tests = junit_counts(report)
        except (xml.etree.ElementTree.ParseError, AttributeError, TypeError, ValueError):
            return 0.0, paragraph('Die Prüfung hat keinen lesbaren Bericht hinterlassen: keine Punkte.') + block(said)
    # Full marks only where the check itself says all were as expected.
    fraction = passed / tests if tests > 0 else 0.0
    if passed == tests and done.returncode != 0:
        fraction = 0.0
    return fraction, block(said)


def main(jobe_reads):
    language = 'c++' if LANGUAGE.strip().lower() in ('c++', 'cpp') else 'c'
    if not ANSWER.strip():
        verdict(0.0, paragraph('Die Antwort ist leer: schreiben Sie das ganze Programm in das Feld.'), jobe_reads)
        return
    # Out of Jobe's folder: the student's program finds neither it nor its files from here.
    folder = tempfile.mkdtemp(prefix='uebung-')
    try:
        for name in (CHECKER, PROGRAM, CALLS, CALLS + '.c'):
            if os.path.exists(name):
                shutil.copyfile(name, os.path.join(folder, name))
                os.chmod(os.path.join(folder, name), 0o700)
        fraction, text = check(folder, language)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    verdict(fraction, text, jobe_reads)


private()
JOBE_FILES = where_jobe_reads()
try:
    main(JOBE_FILES)
except Exception as fault:  # pylint: disable=broad-except; told, not hidden
    verdict(0.0, paragraph('Die Frage selbst ist nicht in Ordnung:') + block(repr(fault)), JOBE_FILES)
