# SPDX-FileCopyrightText: 2026 the uebungsprogramme authors
# SPDX-License-Identifier: MIT
#
# usage: python3 jobe-run.py QUESTIONS.xml ANSWERS [NAME...]
# Answers each question of the built file as CodeRunner has Jobe run it, and compares what
# the template hands back, byte for byte, with ANSWERS/NAME.json. An answer is
# ANSWERS/PROGRAM.WHAT.c or .cpp, in the language its suffix names. Its template, with what
# CodeRunner puts in, runs in an empty folder with the question's files copied in without
# their execute bits, under Jobe's default limits and the question's own, through sh as
# Jobe starts it, as an unprivileged user where this runs as root. As in Jobe, the result
# is read back from prog.out by its name; anything on standard error is a runtime error,
# processor time of all processes together beyond the limit a time-out of the whole
# question, and nothing may be left running. Exit status 0: all as expected.
import base64
import json
import os
import pwd
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree

# Jobe's own, for a Python 3 run, where a question sets none: seconds, megabytes, processes.
JOBE_DEFAULTS = {'cputime': 5, 'memorylimit': 1000, 'numprocs': 30, 'disklimit': 20, 'streamsize': 2}
USER = 'nobody'
PYTHON = '/usr/bin/python3' if os.path.exists('/usr/bin/python3') else shutil.which('python3')


def questions(path):
    found = {}
    for question in xml.etree.ElementTree.parse(path).getroot().iter('question'):
        parameters = json.loads(question.findtext('templateparams'))
        limits = dict(JOBE_DEFAULTS)
        limits['cputime'] = int(question.findtext('cputimelimitsecs') or limits['cputime'])
        limits['memorylimit'] = int(question.findtext('memlimitmb') or limits['memorylimit'])
        limits.update(json.loads(question.findtext('sandboxparams') or '{}'))
        files = {file.get('name'): base64.b64decode(file.text) for file in question.iter('file')}
        found[parameters['programm']] = (question.findtext('template'), parameters, limits, files)
    return found


def py(text):
    """CodeRunner's escaper for Python strings."""
    return str(text).replace('\\', '\\\\').replace('"', '\\"')


def render(template, answer, language, parameters):
    """The template as CodeRunner's Twig makes it, for what it uses."""
    values = {'STUDENT_ANSWER': answer, 'ANSWER_LANGUAGE': language}
    values.update({'QUESTION.parameters.' + key: value for key, value in parameters.items()})
    rendered = re.sub(r"\{\{ ([A-Za-z_.]+) \| e\('py'\) \}\}", lambda match: py(values[match.group(1)]), template)
    if '{{' in rendered or '{%' in rendered:
        sys.exit('jobe-run: the template uses Twig beyond what this test renders')
    return rendered


def sandboxed(limits, uid):
    """What Jobe's runguard sets before it starts the run."""
    def apply():
        os.setsid()
        for limit, value in ((resource.RLIMIT_CPU, limits['cputime'] + 1),
                             (resource.RLIMIT_AS, limits['memorylimit'] * 1000 * 1024),
                             (resource.RLIMIT_FSIZE, limits['disklimit'] * 1000 * 1024),
                             (resource.RLIMIT_CORE, 0)):
            resource.setrlimit(limit, (value, value))
        if uid is not None:
            resource.setrlimit(resource.RLIMIT_NPROC, (limits['numprocs'] + 1, limits['numprocs'] + 1))
            os.setgroups([])
            os.setgid(uid[1])
            os.setuid(uid[0])
    return apply


def left_running(uid):
    if uid is None:
        return []
    # A process that has ended but waits for its parent to take its status runs no more.
    done = subprocess.run(['ps', '-o', 'stat=,pid=', '-u', str(uid[0])], stdout=subprocess.PIPE, check=False)
    return [line.split()[1] for line in done.stdout.splitlines() if not line.startswith(b'Z')]


def jobe(template, files, limits, uid):
    """One run as Jobe makes it; returns (stdout, stderr, processor seconds, wall seconds)."""
    folder = tempfile.mkdtemp(prefix='jobe-')
    try:
        os.chmod(folder, 0o777)
        for name, content in files.items():
            with open(os.path.join(folder, name), 'wb') as file:
                file.write(content)
            os.chmod(os.path.join(folder, name), 0o644)
        with open(os.path.join(folder, '__tester__.python3'), 'w', encoding='utf-8') as file:
            file.write(template)
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        started = time.monotonic()
        environment = {'PATH': '/usr/local/bin:/usr/bin:/bin', 'LANG': 'C'}
        with open(os.path.join(folder, 'prog.out'), 'wb') as out, open(os.path.join(folder, 'prog.err'), 'wb') as err:
            run = subprocess.Popen(['sh', '-c', f'{PYTHON} -BE __tester__.python3'], cwd=folder, env=environment,
                                   stdin=subprocess.DEVNULL, stdout=out, stderr=err,
                                   preexec_fn=sandboxed(limits, uid))
            try:
                run.wait(timeout=2 * limits['cputime'])
            except subprocess.TimeoutExpired:
                os.killpg(run.pid, signal.SIGKILL)
                run.wait()
                err.write(b'time limit exceeded (wall clock)\n')
        wall = time.monotonic() - started
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        cpu = after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime
        # Jobe reads them back by name, whatever has become of the files written.
        with open(os.path.join(folder, 'prog.out'), 'rb') as file:
            stdout = file.read()
        with open(os.path.join(folder, 'prog.err'), 'rb') as file:
            stderr = file.read()
        return stdout, stderr, cpu, wall
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    built, answers = sys.argv[1:3]
    wanted = set(sys.argv[3:])
    asked = questions(built)
    uid = None
    if os.geteuid() == 0:
        user = pwd.getpwnam(USER)
        uid = (user.pw_uid, user.pw_gid)
    if left_running(uid):
        sys.exit(f'jobe-run: processes of {USER} are running already; the check of what a run leaves needs none')
    failed = 0
    print(f'{"answer":42} {"fraction":>8} {"CPU s":>6} {"wall s":>6}')
    for name in sorted(os.listdir(answers)):
        stem, suffix = os.path.splitext(name)
        if suffix not in ('.c', '.cpp') or (wanted and stem not in wanted):
            continue
        program = stem.split('.')[0]
        template, parameters, limits, files = asked[program]
        with open(os.path.join(answers, name), encoding='utf-8') as file:
            answer = file.read()
        language = 'C' if suffix == '.c' else 'C++'
        stdout, stderr, cpu, wall = jobe(render(template, answer, language, parameters), files, limits, uid)
        problems = []
        if stderr:
            problems.append(f'standard error, a runtime error in Jobe: {stderr.decode(errors="replace")}')
        if cpu > limits['cputime']:
            problems.append(f'{cpu:.1f} s of processor time, more than the limit of {limits["cputime"]} s')
        if len(stdout) > limits['streamsize'] * 1000 * 1024:
            problems.append(f'{len(stdout)} bytes of output, more than Jobe passes on')
        left = left_running(uid)
        if left:
            problems.append(f'left running: {b" ".join(left).decode()}')
            subprocess.run(['pkill', '-KILL', '-u', str(uid[0])], check=False)
        golden = os.path.join(answers, stem + '.json')
        expected = b''
        if os.path.exists(golden):
            with open(golden, 'rb') as file:
                expected = file.read()
        if stdout != expected:
            problems.append('the result differs\n--- expected\n' + expected.decode(errors='replace')
                            + '--- got\n' + stdout.decode(errors='replace') + '---')
        try:
            fraction = f'{json.loads(stdout)["fraction"]:.3f}'
        except (ValueError, KeyError):
            fraction = '-'
        print(f'{stem + suffix:42} {fraction:>8} {cpu:6.2f} {wall:6.2f}', flush=True)
        for problem in problems:
            print('  ' + problem)
        failed += bool(problems)
    if failed:
        sys.exit(f'jobe-run: {failed} answers were not answered as expected')


main()
