#pragma once

// The shape of a camera's sensor; it chooses the results window's illustration.
enum class CameraShape : int {
    Line = 1,
    Rectangular = 2,
    Square = 3,
};
