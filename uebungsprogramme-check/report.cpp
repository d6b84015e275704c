// SPDX-FileCopyrightText: 2026 the uebungsprogramme authors
// SPDX-License-Identifier: MIT
//
// Output is shown as a C string literal would hold it, so that what a terminal hides
// shows: a space before the line's end stands before the closing quote, the line end is
// \n, and tabs, carriage returns, control characters and bytes that are not UTF-8 are
// escapes. Nothing raw but printable characters reaches the terminal.
#include "report.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A character as shown: the bytes of one UTF-8 character or of one byte that is none.
struct Unit {
    std::size_t length;
    bool printable;
};

// The control characters of Unicode's C1 range and the marks that turn text around are
// printable in UTF-8 but change what a terminal shows after them; U+FFFE and U+FFFF are no
// characters at all, and no XML may hold them.
bool invisible(unsigned long code)
{
    return code < 0xA0 || (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) || code == 0xFFFE
        || code == 0xFFFF;
}

Unit unitAt(const char* data, std::size_t size)
{
    const auto lead = static_cast<unsigned char>(data[0]);
    if (lead < 0x80) {
        return {1, lead >= 0x20 && lead < 0x7F};
    }
    std::size_t length = 0;
    unsigned long code = 0;
    unsigned long least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1FU;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0FU;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07U;
        least = 0x10000;
    }
    if (length == 0 || size < length) {
        return {1, false};
    }
    for (std::size_t index = 1; index < length; ++index) {
        const auto byte = static_cast<unsigned char>(data[index]);
        if ((byte & 0xC0U) != 0x80U) {
            return {1, false};
        }
        code = code << 6U | (byte & 0x3FU);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return {1, false};
    }
    return {length, !invisible(code)};
}

using report::append;
using report::Text;

// Writes one unit as shown and returns its width on screen.
std::size_t show(Text& text, const char* data, Unit unit)
{
    if (unit.printable) {
        if (*data == '\\' || *data == '"') {
            const char escaped[] = {'\\', *data};
            append(text, escaped, 2);
            return 2;
        }
        append(text, data, unit.length);
        return 1;
    }
    switch (*data) {
    case '\n':
        append(text, "\\n");
        return 2;
    case '\t':
        append(text, "\\t");
        return 2;
    case '\r':
        append(text, "\\r");
        return 2;
    default:
        break;
    }
    std::size_t width = 0;
    for (std::size_t index = 0; index < unit.length; ++index) {
        append(text, "\\x");
        report::number(text, static_cast<unsigned char>(data[index]), 2, 16);
        width += 4;
    }
    return width;
}

// Shows bytes [from, end) of `source` in quotes, at most `most` characters of them from the
// `skip`th on, with ... outside the quotes where some are left out; returns the width of
// what came before character `mark`.
std::size_t quoted(Text& text, const char* source, std::size_t from, std::size_t end, std::size_t skip,
    std::size_t most, std::size_t mark = 0)
{
    std::size_t markWidth = 1;
    if (skip > 0) {
        append(text, "...");
        markWidth += 3;
    }
    append(text, "\"");
    std::size_t count = 0;
    std::size_t position = from;
    while (position < end) {
        const Unit unit = unitAt(source + position, end - position);
        if (count >= skip + most) {
            break;
        }
        if (count >= skip) {
            const std::size_t shown = show(text, source + position, unit);
            if (count < mark) {
                markWidth += shown;
            }
        }
        ++count;
        position += unit.length;
    }
    append(text, "\"");
    if (position < end) {
        append(text, "...");
    }
    return markWidth;
}

// What stands at `position`, in words.
void describe(Text& text, const process::Output& output, std::size_t position)
{
    if (position >= output.size) {
        append(text, "das Ende der Ausgabe");
        return;
    }
    const char* here = output.data + position;
    const Unit unit = unitAt(here, output.size - position);
    if (*here == '\n') {
        append(text, "das Zeilenende");
    } else if (*here == ' ') {
        append(text, "ein Leerzeichen");
    } else if (*here == '\t') {
        append(text, "einen Tabulator");
    } else if (*here == '\r') {
        append(text, "einen Wagenrücklauf (\\r)");
    } else if (unit.printable) {
        static_cast<void>(quoted(text, here, 0, unit.length, 0, 1));
    } else if (static_cast<unsigned char>(*here) < 0x80) {
        append(text, "das Steuerzeichen ");
        static_cast<void>(show(text, here, unit));
    } else {
        append(text, "das Byte ");
        static_cast<void>(show(text, here, {1, false}));
        append(text, ", das kein UTF-8 ist");
    }
}

// A line at most this long is shown whole; of a longer one, the part around the difference.
constexpr std::size_t lineShown = 100;

void showLine(Text& text, const char* label, const process::Output& output, std::size_t start, std::size_t skip,
    std::size_t mark, std::size_t& caret)
{
    append(text, label);
    if (start >= output.size) {
        append(text, output.size == 0 ? "(keine Ausgabe)\n" : "(keine Zeile mehr)\n");
        return;
    }
    const void* newline = std::memchr(output.data + start, '\n', output.size - start);
    const std::size_t end = newline != nullptr
        ? static_cast<std::size_t>(static_cast<const char*>(newline) - output.data) + 1
        : output.size;
    caret = std::strlen(label) + quoted(text, output.data, start, end, skip, lineShown, mark);
    append(text, "\n");
}

// The first differing line of two outputs, with the column where they part.
void firstDifference(Text& text, const process::Output& expected, const process::Output& got)
{
    std::size_t common = 0;
    while (common < expected.size && common < got.size && expected.data[common] == got.data[common]) {
        ++common;
    }
    // Counted in characters, from the line's start up to the one the difference falls in.
    std::size_t line = 1;
    std::size_t start = 0;
    std::size_t column = 0;
    std::size_t position = 0;
    while (position < common) {
        const Unit unit = unitAt(expected.data + position, expected.size - position);
        if (position + unit.length > common) {
            break;
        }
        position += unit.length;
        ++column;
        if (expected.data[position - 1] == '\n') {
            ++line;
            start = position;
            column = 0;
        }
    }
    append(text, "  ");
    text.messageStart = text.size;
    append(text, "Zeile ");
    report::number(text, line);
    append(text, ", Spalte ");
    report::number(text, column + 1);
    append(text, ": erwartet ");
    describe(text, expected, position);
    append(text, ", erhalten ");
    describe(text, got, position);
    append(text, ".");
    text.messageEnd = text.size;
    append(text, "\n");
    const std::size_t skip = column > lineShown / 2 ? column - lineShown / 3 : 0;
    std::size_t caret = 0;
    showLine(text, "  erwartet: ", expected, start, skip, column, caret);
    showLine(text, "  erhalten: ", got, start, skip, column, caret);
    for (std::size_t space = 0; space < caret; ++space) {
        append(text, " ");
    }
    append(text, "^\n");
}

// Seconds as a German reader writes them: 2, 0,5.
void seconds(Text& text, unsigned milliseconds)
{
    report::number(text, milliseconds / 1000);
    unsigned fraction = milliseconds % 1000;
    if (fraction != 0) {
        unsigned decimals = 3;
        for (; fraction % 10 == 0; fraction /= 10) {
            --decimals;
        }
        append(text, ",");
        report::number(text, fraction, decimals);
    }
}

void ending(Text& text, const process::Result& got, unsigned timeoutMs, std::size_t outLimit)
{
    if (got.end == process::End::exited && got.code == 0) {
        return;
    }
    append(text, "  ");
    const std::size_t start = text.size;
    switch (got.end) {
    case process::End::exited:
        append(text, "Exit-Status ");
        report::number(text, got.code);
        append(text, ", erwartet 0.");
        break;
    case process::End::crashed:
        if (process::crashesAreExceptions) {
            append(text, "Abgestürzt: Ausnahme 0x");
            report::number(text, got.code, 8, 16);
        } else if (process::signalName(got.code) != nullptr) {
            append(text, "Abgestürzt: Signal ");
            append(text, process::signalName(got.code));
        } else {
            append(text, "Abgestürzt: Signal ");
            report::number(text, got.code);
        }
        append(text, ".");
        break;
    case process::End::timedOut:
        append(text, "Nach ");
        seconds(text, timeoutMs);
        append(text, " s nicht beendet; beendet samt allem, was es gestartet hat.");
        break;
    case process::End::cutOff:
        append(text, "Mehr als ");
        report::number(text, outLimit);
        append(text, " Bytes Ausgabe; abgeschnitten und beendet.");
        break;
    case process::End::notStarted:
        break;
    }
    // Where the output is as expected, how it ended says what went wrong.
    if (text.messageEnd == 0) {
        text.messageStart = start;
        text.messageEnd = text.size;
    }
    append(text, "\n");
}

} // namespace

void report::append(Text& text, const char* data, std::size_t size)
{
    if (text.size + size > text.capacity) {
        std::size_t capacity = text.capacity == 0 ? 1024 : text.capacity;
        while (capacity < text.size + size) {
            capacity *= 2;
        }
        void* grown = std::realloc(text.data, capacity);
        if (grown == nullptr) {
            return;
        }
        text.data = static_cast<char*>(grown);
        text.capacity = capacity;
    }
    std::memcpy(text.data + text.size, data, size);
    text.size += size;
}

void report::append(Text& text, const char* data)
{
    append(text, data, std::strlen(data));
}

void report::release(Text& text)
{
    std::free(text.data);
    text = {};
}

void report::shown(Text& text, const char* data, std::size_t size)
{
    for (std::size_t position = 0; position < size;) {
        const Unit unit = unitAt(data + position, size - position);
        static_cast<void>(show(text, data + position, unit));
        position += unit.length;
    }
}

bool report::matches(const process::Result& expected, const process::Result& got)
{
    return got.end == process::End::exited && got.code == 0 && got.out.size == expected.out.size
        && std::memcmp(got.out.data, expected.out.data, got.out.size) == 0;
}

void report::differing(Text& text, std::size_t number, const char* name, const char* input, std::size_t inputSize,
    const process::Result& expected, const process::Result& got, unsigned timeoutMs, std::size_t outLimit)
{
    append(text, "Fall ");
    report::number(text, number);
    append(text, ": ");
    append(text, name);
    append(text, "\n  Eingabe:  ");
    if (inputSize == 0) {
        append(text, "keine");
    } else {
        static_cast<void>(quoted(text, input, 0, inputSize, 0, lineShown));
    }
    append(text, "\n");
    // How much of a program that did not end has written out is its C library's choice.
    if (got.end != process::End::timedOut
        && (got.out.size != expected.out.size || std::memcmp(got.out.data, expected.out.data, got.out.size) != 0)) {
        firstDifference(text, expected.out, got.out);
    }
    ending(text, got, timeoutMs, outLimit);
    if (got.err.size > 0) {
        append(text, "  Fehlerausgabe (nicht verglichen): ");
        static_cast<void>(quoted(text, got.err.data, 0, got.err.size, 0, 2 * lineShown));
        append(text, "\n");
    }
}

void report::number(Text& text, unsigned long long value, unsigned width, unsigned base)
{
    char digits[64];
    std::size_t count = 0;
    do {
        digits[count++] = "0123456789ABCDEF"[value % base];
        value /= base;
    } while (value != 0 || count < width);
    while (count > 0) {
        append(text, &digits[--count], 1);
    }
}

void report::print(const Text& text, std::FILE* stream)
{
    if (text.size > 0) {
        static_cast<void>(std::fwrite(text.data, 1, text.size, stream));
    }
}

void report::seed(unsigned long seed, bool given)
{
    Text text;
    append(text, "Zufallsfälle aus dem Startwert ");
    number(text, seed);
    if (given) {
        append(text, ".\n");
    } else {
        append(text, "; --seed ");
        number(text, seed);
        append(text, " gibt dieselben.\n");
    }
    print(text);
    release(text);
}

void report::notShown(std::size_t count, bool asked)
{
    Text text;
    if (count == 1) {
        append(text, asked ? "Ein weiterer Fall weicht ab.\n" : "Ein weiterer Fall weicht ab; --alle zeigt ihn.\n");
    } else if (count > 1) {
        append(text, "Weitere ");
        number(text, count);
        append(text, asked ? " Fälle weichen ab.\n" : " Fälle weichen ab; --alle zeigt sie.\n");
    }
    print(text);
    release(text);
}

void report::stopped(std::size_t unchecked)
{
    Text text;
    append(text, "Drei Fälle endeten nicht, die übrigen würden wohl ebenso warten: die Prüfung endet hier, ");
    number(text, unchecked);
    append(text, " Fälle ungeprüft.\n");
    print(text);
    release(text);
}

void report::outOfTime(unsigned totalMs, std::size_t unchecked)
{
    Text text;
    append(text, "Nach ");
    seconds(text, totalMs);
    append(text, " s Prüfzeit endet die Prüfung hier, ");
    number(text, unchecked);
    append(text, " Fälle ungeprüft.\n");
    print(text);
    release(text);
}

void report::summary(const char* program, std::size_t matched, std::size_t total)
{
    Text text;
    append(text, program);
    append(text, ": ");
    number(text, matched);
    append(text, " von ");
    number(text, total);
    append(text, " Fällen wie erwartet.\n");
    print(text);
    release(text);
}
