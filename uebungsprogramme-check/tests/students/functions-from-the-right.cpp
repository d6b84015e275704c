// SPDX-FileCopyrightText: 2026 the uebungsprogramme authors
// SPDX-License-Identifier: MIT
//
// task-functions whose sum adds b and c first, and whose 64-bit value loses its top.
#include <cstdio>

int firstTask()
{
    return 0;
}

int printIntegerPrimeFactorisation(int zahl, int ergebnis)
{
    return ergebnis;
}

double sumOfThreeFloatingNumbers(double a, double b, double c)
{
    return (a + (b + c)) * 1.5;
}

long long randomFloatingNumberLargerZero(long long wert)
{
    return static_cast<int>(wert);
}

int printMethodText()
{
    return 0;
}

int randomIntegerReturn(int wert)
{
    return wert;
}

int main()
{
    std::printf("Funktioniert!\n");
}
