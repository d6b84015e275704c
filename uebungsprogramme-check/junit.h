// SPDX-FileCopyrightText: 2026 the uebungsprogramme authors
// SPDX-License-Identifier: MIT
//
// The check as JUnit XML, as CI systems read test results: a test suite named after the
// program, a test case for each case, each differing case a failure with its report.
#pragma once

#include <cstddef>

#include "report.h"

namespace junit {

// Opens `path` for the suite of the program `name` before anything runs, out of reach of
// the programs run; false with errno set where it cannot be written.
bool open(const char* path, const char* name);

// Whether a report is being kept.
bool opened();

// Each case as it went, by its name.
void passed(const char* name);
void failed(const char* name, const report::Text& text);
void skipped(const char* name);
// The check could not go on, for this reason.
void error(const char* message, const char* detail = "");

// Writes the suite; false with errno set where it could not be written.
bool write();

} // namespace junit
