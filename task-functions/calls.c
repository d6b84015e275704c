/* SPDX-FileCopyrightText: 2026 the uebungsprogramme authors
 * SPDX-License-Identifier: MIT
 *
 * Calls one of the six exercise functions: its name and arguments come on standard input,
 * its result goes to standard output. Built with the library, it gives the results a
 * solution's functions must give; built with a solution (C or C++, its file named by
 * SOLUTION, its main renamed), it gives that solution's. So it is written in the C that
 * C++ compiles too, and the arguments are converted as a solution's own types take them:
 * signed or unsigned, the value passes through unchanged either way.
 */
#ifdef SOLUTION
#define main solution_main
#include SOLUTION
#undef main
#else
#include <uebungsprogramme/tasks.h>
#endif

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(void)
{
    char line[256];
    char name[64] = "";
    char first[64] = "";
    char second[64] = "";
    char third[64] = "";
    if (fgets(line, sizeof line, stdin) == NULL
        || sscanf(line, "%63s %63s %63s %63s", name, first, second, third) < 1) {
        return 2;
    }
    if (strcmp(name, "firstTask") == 0) {
        (void)printf("%lld\n", (long long)firstTask());
    } else if (strcmp(name, "printMethodText") == 0) {
        (void)printf("%lld\n", (long long)printMethodText());
    } else if (strcmp(name, "printIntegerPrimeFactorisation") == 0) {
        const int32_t number = (int32_t)strtol(first, NULL, 10);
        const int32_t result = (int32_t)strtol(second, NULL, 10);
        (void)printf("%ld\n", (long)(int32_t)(uint32_t)printIntegerPrimeFactorisation(number, result));
    } else if (strcmp(name, "sumOfThreeFloatingNumbers") == 0) {
        const double left = strtod(first, NULL);
        const double middle = strtod(second, NULL);
        const double right = strtod(third, NULL);
        (void)printf("%.17g\n", (double)sumOfThreeFloatingNumbers(left, middle, right));
    } else if (strcmp(name, "randomFloatingNumberLargerZero") == 0) {
        const int64_t value = (int64_t)strtoll(first, NULL, 10);
        (void)printf("%lld\n", (long long)(int64_t)(uint64_t)randomFloatingNumberLargerZero(value));
    } else if (strcmp(name, "randomIntegerReturn") == 0) {
        const int32_t value = (int32_t)strtol(first, NULL, 10);
        (void)printf("%ld\n", (long)(int32_t)(uint32_t)randomIntegerReturn(value));
    } else {
        return 2;
    }
    return 0;
}
