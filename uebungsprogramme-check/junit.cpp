// SPDX-FileCopyrightText: 2026 the uebungsprogramme authors
// SPDX-License-Identifier: MIT
//
// The suite is kept until the end, as its counts head it. What the programs wrote reaches
// it only as the report shows it, so the XML is valid whatever they wrote.
#include "junit.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "process.h"

namespace {

std::FILE* file = nullptr;
// The program's name as an attribute holds it, ended by a null byte.
report::Text suiteName;
report::Text cases;
std::size_t tests = 0;
std::size_t failures = 0;
std::size_t errors = 0;
std::size_t skips = 0;

// Text that is only printable characters and line ends, as XML holds it; in an attribute
// a line end stays one.
void escaped(report::Text& into, const char* text, std::size_t size, bool attribute)
{
    std::size_t plain = 0;
    for (std::size_t index = 0; index < size; ++index) {
        const char* entity = nullptr;
        switch (text[index]) {
        case '&':
            entity = "&amp;";
            break;
        case '<':
            entity = "&lt;";
            break;
        case '>':
            entity = "&gt;";
            break;
        case '"':
            entity = attribute ? "&quot;" : nullptr;
            break;
        case '\n':
            entity = attribute ? "&#10;" : nullptr;
            break;
        default:
            break;
        }
        if (entity != nullptr) {
            report::append(into, text + plain, index - plain);
            report::append(into, entity);
            plain = index + 1;
        }
    }
    report::append(into, text + plain, size - plain);
}

void escaped(report::Text& into, const char* text, bool attribute)
{
    escaped(into, text, std::strlen(text), attribute);
}

// <testcase name="NAME" classname="...", left open for what follows.
void opening(const char* name)
{
    ++tests;
    report::append(cases, "    <testcase name=\"");
    escaped(cases, name, true);
    report::append(cases, "\" classname=\"");
    report::append(cases, suiteName.data, suiteName.size - 1);
    report::append(cases, "\"");
}

bool put(const char* text, std::size_t size)
{
    return size == 0 || std::fwrite(text, 1, size, file) == size;
}

bool put(const char* text)
{
    return put(text, std::strlen(text));
}

bool counts(const char* element, const char* name)
{
    report::Text line;
    report::append(line, "<");
    report::append(line, element);
    report::append(line, " name=\"");
    report::append(line, name);
    const char* labels[] = {"\" tests=\"", "\" failures=\"", "\" errors=\"", "\" skipped=\""};
    const std::size_t values[] = {tests, failures, errors, skips};
    for (std::size_t index = 0; index < 4; ++index) {
        report::append(line, labels[index]);
        report::number(line, values[index]);
    }
    report::append(line, "\">\n");
    const bool written = line.data != nullptr && put(line.data, line.size);
    report::release(line);
    return written;
}

} // namespace

bool junit::open(const char* path, const char* name)
{
    file = process::createPrivate(path);
    // As given, it stands in the report as the report shows it.
    report::Text shown;
    report::shown(shown, name, std::strlen(name));
    escaped(suiteName, shown.data != nullptr ? shown.data : "", shown.size, true);
    report::append(suiteName, "", 1);
    report::release(shown);
    return file != nullptr;
}

bool junit::opened()
{
    return file != nullptr;
}

void junit::passed(const char* name)
{
    if (file != nullptr) {
        opening(name);
        report::append(cases, "/>\n");
    }
}

void junit::failed(const char* name, const report::Text& text)
{
    if (file == nullptr) {
        return;
    }
    ++failures;
    opening(name);
    report::append(cases, ">\n      <failure message=\"");
    escaped(cases, text.data + text.messageStart, text.messageEnd - text.messageStart, true);
    report::append(cases, "\">");
    escaped(cases, text.data, text.size, false);
    report::append(cases, "</failure>\n    </testcase>\n");
}

void junit::skipped(const char* name)
{
    if (file != nullptr) {
        ++skips;
        opening(name);
        report::append(cases, ">\n      <skipped message=\"ungeprüft\"/>\n    </testcase>\n");
    }
}

void junit::error(const char* message, const char* detail)
{
    if (file == nullptr) {
        return;
    }
    ++errors;
    opening("Prüfung");
    report::Text shown;
    report::shown(shown, message, std::strlen(message));
    report::shown(shown, detail, std::strlen(detail));
    report::append(cases, ">\n      <error message=\"");
    escaped(cases, shown.data != nullptr ? shown.data : "", shown.size, true);
    report::append(cases, "\"/>\n    </testcase>\n");
    report::release(shown);
}

bool junit::write()
{
    if (file == nullptr) {
        return true;
    }
    errno = 0;
    bool written = put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") && counts("testsuites", PROGRAM_NAME)
        && put("  ") && counts("testsuite", suiteName.data) && put(cases.data, cases.size)
        && put("  </testsuite>\n</testsuites>\n") && std::fflush(file) == 0;
    // The first failure's reason is the one to tell.
    int reason = written ? 0 : errno;
    if (std::fclose(file) != 0 && written) {
        written = false;
        reason = errno;
    }
    file = nullptr;
    report::release(suiteName);
    report::release(cases);
    errno = reason != 0 ? reason : EIO;
    return written;
}
