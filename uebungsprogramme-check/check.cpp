// SPDX-FileCopyrightText: 2026 the uebungsprogramme authors
// SPDX-License-Identifier: MIT
//
// Checks a student's own solution of one of the five programs: runs it once for each case
// and compares its output, byte for byte, and its exit status with what the program itself
// gives for the same input. Exit status 0: all as expected, 1: some differ, 2: no check.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <limits>

#include "cases.h"
#include "console.h"
#include "junit.h"
#include "process.h"
#include "report.h"

namespace {

// A program that prints without end is cut off here; what it wrote to standard error is
// shown up to the other limit.
constexpr std::size_t outLimit = std::size_t{1} << 20U;
constexpr std::size_t errLimit = 4096;
// Shown in full unless --alle; the rest are counted.
constexpr std::size_t shownByDefault = 3;
// After this many cases that did not end, the rest would most likely wait as long.
constexpr std::size_t hungAtMost = 3;

struct Options {
    // How many differing cases are shown in full; given, the rest are counted without a hint.
    unsigned long shown = shownByDefault;
    bool shownGiven = false;
    bool seeded = false;
    std::uint32_t seed = 0;
    unsigned long randomCount = 20;
    unsigned timeoutMs = 2000;
    // 0: no limit on the whole check.
    unsigned totalMs = 0;
    const char* junit = nullptr;
    char* calls = nullptr;
    const char* program = nullptr;
    char** command = nullptr;
};

// Writes the parts one after another: no printf is built into the check, which stays small.
void tell(std::FILE* stream, std::initializer_list<const char*> parts)
{
    for (const char* part : parts) {
        static_cast<void>(std::fputs(part, stream));
    }
}

void usage()
{
    report::Text shown;
    report::number(shown, shownByDefault);
    report::append(shown, "", 1);
    static_cast<void>(
        std::fputs("Aufruf: " PROGRAM_NAME " [OPTION]... PROGRAMM BEFEHL [ARGUMENT]...\n"
                   "Prüft eine eigene Lösung eines der Übungsprogramme: führt BEFEHL für jeden Fall mit\n"
                   "dessen Eingabe aus und vergleicht seine Ausgabe Byte für Byte und seinen Exit-Status\n"
                   "mit denen des Übungsprogramms PROGRAMM, eines von:\n"
                   "countdown-ask, countdown-fixed, countdown-dayofyear, product-sheet, task-functions.\n"
                   "\n"
                   "  --alle         alle abweichenden Fälle zeigen, nicht nur die ersten ",
            stdout));
    static_cast<void>(std::fputs(shown.data, stdout));
    static_cast<void>(std::fputs("\n"
                                 "  --zeigen N     die ersten N abweichenden Fälle zeigen (0 bis 10000)\n"
                                 "  --seed N       die Zufallsfälle aus dem Startwert N (0 bis 4294967295)\n"
                                 "  --zufall N     N Zufallsfälle statt 20 (0 bis 10000)\n"
                                 "  --timeout S    S Sekunden Zeit je Fall statt 2 (bis 600, auch 0.5)\n"
                                 "  --gesamtzeit S höchstens S Sekunden für alle Fälle zusammen (bis 600)\n"
                                 "  --junit DATEI  die Fälle auch als JUnit-XML in DATEI schreiben\n"
                                 "  --aufrufe BEFEHL  bei task-functions auch die sechs Funktionen prüfen, die\n"
                                 "                 BEFEHL aufruft: task-functions-calls.c, mit der Lösung übersetzt\n"
                                 "  --help         diese Hilfe zeigen und beenden\n"
                                 "  --version      die Version zeigen und beenden\n"
                                 "\n"
                                 "Exit-Status: 0, wenn alle Fälle wie erwartet sind; 1, wenn einer abweicht; 2, wenn\n"
                                 "nicht geprüft werden kann.\n"
                                 "Beispiel: " PROGRAM_NAME " countdown-ask ./a.out\n",
        stdout));
    report::release(shown);
}

void version()
{
    static_cast<void>(std::fputs(PROGRAM_NAME " (uebungsprogramme) " PROGRAM_VERSION "\nCopyright (c) " COPYRIGHT_NOTICE
                                              "\nLizenz: MIT.\n",
        stdout));
}

// Trouble that stops the check, told on standard error and in the JUnit report.
int trouble(const char* message, const char* detail = "")
{
    tell(stderr, {PROGRAM_NAME, ": ", message, detail, "\n"});
    junit::error(message, detail);
    return 2;
}

// A command that could not be started stops the check.
int cannotStart(const char* command, unsigned long code)
{
    report::Text message;
    for (const char* part : {command, " kann nicht gestartet werden: ", process::reason(code)}) {
        report::append(message, part);
    }
    report::append(message, "", 1);
    const int status = trouble(message.data != nullptr ? message.data : command);
    report::release(message);
    return status;
}

// The JUnit report cannot be written; returns the exit status.
int unwritable(const char* path, int reason)
{
    tell(stderr, {PROGRAM_NAME, ": ", path, " kann nicht geschrieben werden: ", std::strerror(reason), "\n"});
    return 2;
}

// A whole decimal number up to `most`, nothing else.
bool wholeNumber(const char* text, unsigned long most, unsigned long& value)
{
    value = 0;
    if (text == nullptr || *text == '\0') {
        return false;
    }
    for (; *text != '\0'; ++text) {
        if (*text < '0' || *text > '9' || value > (most - static_cast<unsigned long>(*text - '0')) / 10) {
            return false;
        }
        value = value * 10 + static_cast<unsigned long>(*text - '0');
    }
    return true;
}

// Seconds, whole or with up to three decimals after a point or comma, as milliseconds.
bool duration(const char* text, unsigned& milliseconds)
{
    unsigned long total = 0;
    unsigned long place = 1000;
    bool point = false;
    bool digits = false;
    for (; text != nullptr && *text != '\0'; ++text) {
        if ((*text == '.' || *text == ',') && !point) {
            point = true;
            continue;
        }
        if (*text < '0' || *text > '9' || (point && place == 1) || total > 600000) {
            return false;
        }
        const auto digit = static_cast<unsigned long>(*text - '0');
        if (point) {
            place /= 10;
            total += digit * place;
        } else {
            total = total * 10 + digit * 1000;
        }
        digits = true;
    }
    milliseconds = static_cast<unsigned>(total);
    return digits && total > 0 && total <= 600000;
}

// One option that takes a value; returns -1 to go on, else the exit status.
int valued(const char* option, char* value, Options& options)
{
    if (std::strcmp(option, "--seed") == 0) {
        unsigned long number = 0;
        if (!wholeNumber(value, 4294967295UL, number)) {
            return trouble("--seed braucht eine ganze Zahl von 0 bis 4294967295");
        }
        options.seed = static_cast<std::uint32_t>(number);
        options.seeded = true;
    } else if (std::strcmp(option, "--zufall") == 0) {
        if (!wholeNumber(value, 10000, options.randomCount)) {
            return trouble("--zufall braucht eine ganze Zahl von 0 bis 10000");
        }
    } else if (std::strcmp(option, "--zeigen") == 0) {
        if (!wholeNumber(value, 10000, options.shown)) {
            return trouble("--zeigen braucht eine ganze Zahl von 0 bis 10000");
        }
        options.shownGiven = true;
    } else if (std::strcmp(option, "--timeout") == 0) {
        if (!duration(value, options.timeoutMs)) {
            return trouble("--timeout braucht Sekunden über 0 bis 600, etwa 2 oder 0.5");
        }
    } else if (std::strcmp(option, "--gesamtzeit") == 0) {
        if (!duration(value, options.totalMs)) {
            return trouble("--gesamtzeit braucht Sekunden über 0 bis 600, etwa 10 oder 7.5");
        }
    } else if (std::strcmp(option, "--junit") == 0) {
        if (value == nullptr || *value == '\0') {
            return trouble("--junit braucht den Namen einer Datei");
        }
        options.junit = value;
    } else if (std::strcmp(option, "--aufrufe") == 0) {
        if (value == nullptr || *value == '\0') {
            return trouble("--aufrufe braucht einen BEFEHL, der die sechs Funktionen aufruft");
        }
        options.calls = value;
    } else {
        tell(stderr, {PROGRAM_NAME, ": unbekannte Option ", option, "\nMehr mit: ", PROGRAM_NAME, " --help\n"});
        return 2;
    }
    return -1;
}

// Options come before PROGRAM, as all after it is the command's; returns -1 to go on,
// else the exit status.
int parse(int argc, char** argv, Options& options)
{
    int index = 1;
    for (; index < argc && argv[index][0] == '-' && argv[index][1] != '\0'; ++index) {
        const char* option = argv[index];
        if (std::strcmp(option, "--") == 0) {
            ++index;
            break;
        }
        if (std::strcmp(option, "--help") == 0) {
            usage();
            return 0;
        }
        if (std::strcmp(option, "--version") == 0) {
            version();
            return 0;
        }
        if (std::strcmp(option, "--alle") == 0) {
            options.shown = std::numeric_limits<unsigned long>::max();
            options.shownGiven = true;
            continue;
        }
        const int status = valued(option, index + 1 < argc ? argv[index + 1] : nullptr, options);
        if (status >= 0) {
            return status;
        }
        ++index;
    }
    if (index >= argc) {
        return trouble("kein PROGRAMM angegeben; mehr mit --help");
    }
    options.program = argv[index];
    if (index + 1 >= argc) {
        return trouble("kein BEFEHL angegeben, der die eigene Lösung ausführt; mehr mit --help");
    }
    options.command = argv + index + 1;
    return -1;
}

// One case: its input, and what the program itself gave for it.
struct Case {
    const char* name = nullptr;
    const char* input = nullptr;
    std::size_t size = 0;
    // Run by the program that calls the six functions, not by the program itself.
    bool calls = false;
    process::Result expected;
    char ownName[32] = "";
    char ownInput[64] = "";
};

// Every case of `program`: its own, then random ones, then the calls of its functions
// where a command makes them; null where there is no memory for them.
Case* collect(Options& options, const cases::Program& program, std::size_t& total)
{
    const std::size_t random = program.numbers == cases::Program::Numbers::none ? 0 : options.randomCount;
    const std::size_t calls = options.calls != nullptr ? cases::calls.count : 0;
    total = program.count + random + calls;
    // calloc, not new: a program of its own would load the C++ runtime library for new alone.
    auto* all = static_cast<Case*>(std::calloc(total, sizeof(Case)));
    if (all == nullptr) {
        return nullptr;
    }
    if (!options.seeded) {
        options.seed = static_cast<std::uint32_t>(std::time(nullptr));
    }
    std::uint32_t state = options.seed;
    for (std::size_t index = 0; index < total; ++index) {
        Case& one = all[index];
        if (index < program.count) {
            one.name = program.cases[index].name;
            one.input = program.cases[index].input;
            one.size = std::strlen(one.input);
        } else if (index < program.count + random) {
            one.size = cases::randomInput(program, state, one.ownInput);
            one.input = one.ownInput;
            report::Text name;
            report::append(name, "Zufallsfall ");
            report::number(name, index - program.count + 1);
            std::memcpy(one.ownName, name.data, name.size < sizeof one.ownName ? name.size : sizeof one.ownName - 1);
            report::release(name);
            one.name = one.ownName;
        } else {
            const cases::Case& call = cases::calls.cases[index - program.count - random];
            one.name = call.name;
            one.input = call.input;
            one.size = std::strlen(one.input);
            one.calls = true;
        }
    }
    return all;
}

// What the program itself gives for every case, before any solution runs: whatever a
// solution then does to the files beside it, what it is compared with stays as it was.
// Returns -1 to go on, else the exit status.
int expect(const Options& options, char* const* reference, char* const* calls, Case* all, std::size_t total)
{
    // The program itself, which ends at once, gets time enough on the slowest machine.
    const unsigned referenceMs = options.timeoutMs > 10000 ? options.timeoutMs : 10000;
    for (std::size_t index = 0; index < total; ++index) {
        Case& one = all[index];
        char* const* own = one.calls ? calls : reference;
        one.expected = process::run(own, one.input, one.size, referenceMs, outLimit, errLimit);
        if (process::interrupted()) {
            process::endAsInterrupted();
        }
        const process::Result& expected = one.expected;
        if (expected.end == process::End::notStarted) {
            return cannotStart(own[0], expected.code);
        }
        if (expected.end != process::End::exited || expected.code != 0) {
            return trouble(own[0], " endete nicht wie sonst: das Übungsprogramm selbst ist nicht in Ordnung");
        }
        // Kept for the whole check: only as much as it wrote.
        std::free(one.expected.err.data);
        one.expected.err = {};
        void* kept = std::realloc(one.expected.out.data, one.expected.out.size > 0 ? one.expected.out.size : 1);
        if (kept != nullptr) {
            one.expected.out.data = static_cast<char*>(kept);
        }
    }
    return -1;
}

struct Tally {
    std::size_t matched = 0;
    std::size_t differing = 0;
    std::size_t hung = 0;
    // The last case ran out of the whole check's time, not of its own.
    bool outOfTime = false;
};

// Runs one case through the solution, in `timeoutMs`, less than its own time where the
// whole check has no more left; returns -1 to go on, else the exit status.
int check(const Options& options, const Case& one, std::size_t number, unsigned timeoutMs, Tally& tally)
{
    char* calls[] = {options.calls, nullptr};
    char* const* command = one.calls ? calls : options.command;
    process::Result got = process::run(command, one.input, one.size, timeoutMs, outLimit, errLimit);
    if (process::interrupted()) {
        process::endAsInterrupted();
    }
    int status = -1;
    if (got.end == process::End::timedOut && timeoutMs < options.timeoutMs) {
        tally.outOfTime = true;
    } else if (got.end == process::End::notStarted) {
        status = cannotStart(command[0], got.code);
    } else if (report::matches(one.expected, got)) {
        ++tally.matched;
        junit::passed(one.name);
    } else {
        ++tally.differing;
        report::Text text;
        report::differing(text, number, one.name, one.input, one.size, one.expected, got, timeoutMs, outLimit);
        if (tally.differing <= options.shown) {
            static_cast<void>(std::fwrite(text.data, 1, text.size, stdout));
            static_cast<void>(std::fflush(stdout));
        }
        junit::failed(one.name, text);
        report::release(text);
        if (got.end == process::End::timedOut) {
            ++tally.hung;
        }
    }
    process::release(got);
    return status;
}

// The time a case gets: its own, or less where the whole check has less left.
unsigned timeFor(const Options& options, long long started)
{
    if (options.totalMs == 0) {
        return options.timeoutMs;
    }
    const long long left = options.totalMs - (process::clockMs() - started);
    return left <= 0 ? 0 : left < options.timeoutMs ? static_cast<unsigned>(left) : options.timeoutMs;
}

// Runs the solution through the cases until all are done or the check stops; returns -1
// or the exit status, and in `index` the first case left unchecked.
int runAll(const Options& options, const Case* all, std::size_t total, Tally& tally, std::size_t& index)
{
    const long long started = process::clockMs();
    for (index = 0; index < total; ++index) {
        const unsigned timeoutMs = timeFor(options, started);
        // A case the whole check's time cuts short is left unchecked, as are the rest.
        const int status = timeoutMs > 0 ? check(options, all[index], index + 1, timeoutMs, tally) : -1;
        if (timeoutMs == 0 || tally.outOfTime) {
            report::outOfTime(options.totalMs, total - index);
            return -1;
        }
        if (status >= 0) {
            ++index;
            return status;
        }
        if (tally.hung == hungAtMost) {
            report::stopped(total - index - 1);
            ++index;
            return -1;
        }
    }
    return -1;
}

// Every case, then the summary; returns the exit status.
int checkAll(Options& options, const cases::Program& program, char* const* reference, char* const* calls)
{
    std::size_t total = 0;
    Case* all = collect(options, program, total);
    if (all == nullptr) {
        return trouble("kein Speicher für die Fälle");
    }
    Tally tally;
    std::size_t index = 0;
    int status = expect(options, reference, calls, all, total);
    if (status < 0) {
        status = runAll(options, all, total, tally, index);
    }
    // Those a stop left unchecked; a check that could not go on has its error instead.
    for (std::size_t rest = index; status < 0 && rest < total; ++rest) {
        junit::skipped(all[rest].name);
    }
    for (std::size_t one = 0; one < total; ++one) {
        process::release(all[one].expected);
    }
    std::free(all);
    if (status >= 0) {
        return status;
    }
    report::notShown(tally.differing > options.shown ? tally.differing - options.shown : 0, options.shownGiven);
    if (program.numbers != cases::Program::Numbers::none && options.randomCount > 0) {
        report::seed(options.seed, options.seeded);
    }
    report::summary(program.name, tally.matched, total);
    return tally.matched == total ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    int status = parse(argc, argv, options);
    // Open before anything runs, and before anything could go wrong that it should tell.
    if (status < 0 && options.junit != nullptr && !junit::open(options.junit, options.program)) {
        status = unwritable(options.junit, errno);
    }
    const cases::Program* program = status < 0 ? cases::find(options.program) : nullptr;
    if (status < 0 && program == nullptr) {
        status = trouble("unbekanntes PROGRAMM ", options.program);
        tell(stderr,
            {PROGRAM_NAME ": eines von countdown-ask, countdown-fixed, countdown-dayofyear, product-sheet, "
                          "task-functions\n"});
    }
    if (program != nullptr && options.calls != nullptr && std::strcmp(program->name, "task-functions") != 0) {
        status = trouble("--aufrufe gilt nur für task-functions, deren Funktionen es aufruft");
        program = nullptr;
    }
    static char referencePath[4096];
    const char* beside = program != nullptr ? process::besideSelf(program->name) : nullptr;
    if (beside != nullptr) {
        // besideSelf's buffer is used again for the calls; it is no longer than this one.
        std::memcpy(referencePath, beside, std::strlen(beside) + 1);
    }
    const char* callsBeside
        = program != nullptr && options.calls != nullptr ? process::besideSelf(cases::calls.name) : nullptr;
    if (program != nullptr && (beside == nullptr || (options.calls != nullptr && callsBeside == nullptr))) {
        status = trouble("der Ordner dieses Programms, in dem die Übungsprogramme liegen, ist nicht zu finden");
        program = nullptr;
    }
    if (program != nullptr) {
        char* reference[] = {referencePath, nullptr};
        char* calls[] = {const_cast<char*>(callsBeside), nullptr}; // NOLINT(cppcoreguidelines-pro-type-const-cast)
        status = checkAll(options, *program, reference, calls);
    }
    if (!junit::write()) {
        status = unwritable(options.junit, errno);
    }
    // A report lost on the way out is trouble too.
    return console::finish(PROGRAM_NAME) != 0 ? 2 : status;
}
