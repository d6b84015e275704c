// SPDX-FileCopyrightText: 2026 the uebungsprogramme authors
// SPDX-License-Identifier: MIT
//
// What the check tells the student, all in one place.
#pragma once

#include <cstddef>
#include <cstdio>

#include "process.h"

namespace report {

// Text made here, kept for the terminal and for a JUnit report alike. Nothing in it but
// printable characters and line ends.
struct Text {
    char* data = nullptr;
    std::size_t size = 0;
    std::size_t capacity = 0;
    // Where the sentence stands that says where the outputs part, or how the program ended.
    std::size_t messageStart = 0;
    std::size_t messageEnd = 0;
};

// Appends bytes; text that finds no memory is left out.
void append(Text& text, const char* data, std::size_t size);
void append(Text& text, const char* data);
void release(Text& text);

// Appends `value` in `base` (10 or 16, upper case), with zeros before it up to `width`
// digits; written here, as no printf is built into the check.
void number(Text& text, unsigned long long value, unsigned width = 1, unsigned base = 10);

// Writes text to a stream.
void print(const Text& text, std::FILE* stream = stdout);

// Appends bytes as the report shows them, each that is not printable an escape.
void shown(Text& text, const char* data, std::size_t size);

// Whether a run gave the expected output and ended as the program does, with status 0.
bool matches(const process::Result& expected, const process::Result& got);

// One differing case in full, into `text`: its input, the first differing line, how it
// ended and what it wrote to standard error.
void differing(Text& text, std::size_t number, const char* name, const char* input, std::size_t inputSize,
    const process::Result& expected, const process::Result& got, unsigned timeoutMs, std::size_t outLimit);

// The line that tells how random inputs can be had again, where the seed came from the clock.
void seed(unsigned long seed, bool given);

// The differing cases not shown, with a hint at --alle unless the number shown was asked
// for; the stop after too many that did not end, or after the
// whole time; the summary.
void notShown(std::size_t count, bool asked);
void stopped(std::size_t unchecked);
void outOfTime(unsigned totalMs, std::size_t unchecked);
void summary(const char* program, std::size_t matched, std::size_t total);

} // namespace report
