# SPDX-FileCopyrightText: 2026 the uebungsprogramme authors
# SPDX-License-Identifier: MIT
#
# usage: python3 jobe-run.py [--without-landlock] QUESTIONS.xml ANSWERS [NAME...]
# Answers each question of the built file as CodeRunner has Jobe run it, and compares what
# the template hands back, byte for byte, with ANSWERS/NAME.json. An answer is
# ANSWERS/PROGRAM.WHAT.c or .cpp, in the language its suffix names. Its template, with what
# CodeRunner puts in, runs in an empty folder with the question's files copied in without
# their execute bits, under Jobe's default limits and the question's own, through sh as
# Jobe starts it, as an unprivileged user where this runs as root. As in Jobe, the result
# is read back from prog.out by its name; anything on standard error is a runtime error,
# processor time of all processes together beyond the limit a time-out of the whole
# question, and nothing may be left running. --without-landlock runs it as on a kernel
# without Landlock, comparing with NAME.without-landlock.json where there is one.
# Exit status 0: all as expected.
import base64
import ctypes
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


class Instruction(ctypes.Structure):
    _fields_ = [('code', ctypes.c_uint16), ('jt', ctypes.c_uint8), ('jf', ctypes.c_uint8), ('k', ctypes.c_uint32)]


class Program(ctypes.Structure):
    _fields_ = [('len', ctypes.c_uint16), ('filter', ctypes.POINTER(Instruction))]


def without_landlock():
    """A kernel without Landlock, as far as the run can tell: its first call says so."""
    errno_enosys = 0x00050000 | 38
    instructions = (Instruction * 4)(
        Instruction(0x20, 0, 0, 0),  # the call's number
        Instruction(0x15, 0, 1, 444),  # landlock_create_ruleset?
        Instruction(0x06, 0, 0, errno_enosys),
        Instruction(0x06, 0, 0, 0x7fff0000))  # everything else allowed
    program = Program(4, instructions)
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(38, 1, 0, 0, 0) != 0 or libc.prctl(22, 2, ctypes.byref(program)) != 0:
        raise OSError(ctypes.get_errno(), 'seccomp')


def sandboxed(limits, uid, landlock):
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
        if not landlock:
            without_landlock()
    return apply


def left_running(uid):
    if uid is None:
        return []
    # A process that has ended but waits for its parent to take its status runs no more.
    done = subprocess.run(['ps', '-o', 'stat=,pid=', '-u', str(uid[0])], stdout=subprocess.PIPE, check=False)
    return [line.split()[1] for line in done.stdout.splitlines() if not line.startswith(b'Z')]


def jobe(template, files, limits, uid, landlock):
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
        # As runguard does: the files are made before the run starts, and the run's streams
        # are pipes that it copies into them.
        with open(os.path.join(folder, 'prog.out'), 'wb') as out, open(os.path.join(folder, 'prog.err'), 'wb') as err:
            run = subprocess.Popen(['sh', '-c', f'{PYTHON} -BE __tester__.python3'], cwd=folder, env=environment,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                   preexec_fn=sandboxed(limits, uid, landlock))
            try:
                said, complained = run.communicate(timeout=2 * limits['cputime'])
            except subprocess.TimeoutExpired:
                os.killpg(run.pid, signal.SIGKILL)
                said, complained = run.communicate()
                complained += b'time limit exceeded (wall clock)\n'
            out.write(said)
            err.write(complained)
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
    arguments = sys.argv[1:]
    landlock = arguments[0] != '--without-landlock'
    if not landlock:
        arguments.pop(0)
    # A kernel that has none gives what that option gives.
    landlock = landlock and ctypes.CDLL(None).syscall(444, None, ctypes.c_size_t(0), ctypes.c_uint32(1)) > 0
    built, answers = arguments[:2]
    wanted = set(arguments[2:])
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
        stdout, stderr, cpu, wall = jobe(render(template, answer, language, parameters), files, limits, uid, landlock)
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
        if not landlock and os.path.exists(os.path.join(answers, stem + '.without-landlock.json')):
            golden = os.path.join(answers, stem + '.without-landlock.json')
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
