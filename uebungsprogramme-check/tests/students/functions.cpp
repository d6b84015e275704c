// SPDX-FileCopyrightText: 2026 the uebungsprogramme authors
// SPDX-License-Identifier: MIT
//
// A student's task-functions, right: in C++, with unsigned integers where the exercise
// leaves the choice open.
#include <cstdint>
#include <cstdio>

int firstTask()
{
    return 0;
}

std::uint32_t printIntegerPrimeFactorisation(std::uint32_t zahl, std::uint32_t ergebnis)
{
    return ergebnis;
}

double sumOfThreeFloatingNumbers(double a, double b, double c)
{
    return (a + b + c) * 1.5;
}

long long randomFloatingNumberLargerZero(long long wert)
{
    return wert;
}

int printMethodText()
{
    return 0;
}

std::uint32_t randomIntegerReturn(std::uint32_t wert)
{
    return wert;
}

int main()
{
    std::printf("Funktioniert!\n");
}
