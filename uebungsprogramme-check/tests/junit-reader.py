# SPDX-FileCopyrightText: 2026 the uebungsprogramme authors
# SPDX-License-Identifier: MIT
#
# usage: python3 junit-reader.py PACKAGES REPORT...
# Each JUnit report as a CI system reads it, by a JUnit reader from the package index:
# valid XML, each suite's counts those of its cases' results, each failure with a
# message that its text holds. Exit status 0: every report reads so.
import sys

sys.path.insert(0, sys.argv[1])
from junitparser import Error, Failure, JUnitXml, Skipped  # noqa: E402  pylint: disable=wrong-import-position

problems = []
for path in sys.argv[2:]:
    try:
        report = JUnitXml.fromfile(path)
    except Exception as fault:  # pylint: disable=broad-except; any reason it cannot be read
        problems.append(f'{path}: cannot be read: {fault}')
        continue
    for suite in report:
        results = [type(result) for case in suite for result in case.result]
        counts = {'tests': len(list(suite)), 'failures': results.count(Failure), 'errors': results.count(Error),
                  'skipped': results.count(Skipped)}
        for name, count in counts.items():
            if getattr(suite, name) != count:
                problems.append(f'{path}: {suite.name} says {name}={getattr(suite, name)}, its cases {count}')
        for case in suite:
            for result in case.result:
                if isinstance(result, Failure) and not (result.message and result.message in result.text):
                    problems.append(f'{path}: {case.name}: its failure\'s message is not in its text')
print('\n'.join(problems) or f'{len(sys.argv) - 2} JUnit reports read as their counts say')
sys.exit(1 if problems else 0)
