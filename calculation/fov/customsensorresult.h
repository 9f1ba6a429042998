// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <array>

struct CustomDistanceResult
{
    double distance = 0;    // m
    double spotWidth = 0;   // m
    double spotHeight = 0;  // m
    double pixelWidth = 0;  // mm
    double pixelHeight = 0; // mm
};

struct CustomSensorResult
{
    double sensorWidth = 0;  // mm
    double sensorHeight = 0; // mm
    double aspect = 0;
    double hfov = 0; // radians
    double vfov = 0;
    double dfov = 0;
    double ifovHMrad = 0;
    double ifovVMrad = 0;
    int columnCount = 6; // 2 for a customized lens described by the longer target dimension
    std::array<CustomDistanceResult, 5> perDistance{};
};
