// SPDX-FileCopyrightText: 2026 the uebungsprogramme authors
// SPDX-License-Identifier: MIT
//
// One of the six functions missing.
#include <stdint.h>
#include <stdio.h>

int firstTask(void)
{
    return 0;
}

int32_t printIntegerPrimeFactorisation(int32_t number, int32_t result)
{
    return result;
}

double sumOfThreeFloatingNumbers(double a, double b, double c)
{
    return (a + b + c) * 1.5;
}

int64_t randomFloatingNumberLargerZero(int64_t value)
{
    return value;
}

int printMethodText(void)
{
    return 0;
}

int main(void)
{
    printf("Funktioniert!\n");
    return 0;
}
