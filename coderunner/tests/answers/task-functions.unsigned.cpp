// SPDX-FileCopyrightText: 2026 the uebungsprogramme authors
// SPDX-License-Identifier: MIT
//
// Right, in C++, with unsigned integers where the exercise leaves the choice open.
#include <cstdint>
#include <cstdio>

int firstTask()
{
    return 0;
}

std::uint32_t printIntegerPrimeFactorisation(std::uint32_t, std::uint32_t result)
{
    return result;
}

double sumOfThreeFloatingNumbers(double a, double b, double c)
{
    return (a + b + c) * 1.5;
}

std::uint64_t randomFloatingNumberLargerZero(std::uint64_t value)
{
    return value;
}

int printMethodText()
{
    return 0;
}

std::uint32_t randomIntegerReturn(std::uint32_t value)
{
    return value;
}

int main()
{
    std::printf("Funktioniert!\n");
}
