// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/fov/illustrationtext.h"

#include "calculation/fov/resultlabels.h"

namespace {

// Builds the text description of a results illustration by putting the camera kind, orientation
// and angle texts into a format's placeholders. Angle texts are trimmed first, so the padding of
// grid cells does not end up inside the sentence.
std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    // An empty or all-space text must leave here, as substr would throw for a start of npos.
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Each value replaces the first %s still left, so values must follow the format's order and must
// not contain %s themselves. Surplus values are dropped.
std::string filled(std::string format, std::initializer_list<std::string> values)
{
    for (const std::string& value : values)
        if (const std::size_t at = format.find("%s"); at != std::string::npos)
            format.replace(at, 2, value);
    return format;
}

} // namespace

std::string IllustrationDescription(CameraShape shape, SensorOrientation orientation, const std::string& hfovText,
                                    const std::string& vfovText, Language language)
{
    // A shape other than Line or Square takes the area wording.
    const BilingualText& kind = shape == CameraShape::Line     ? kIllustrationLineCamera
                                : shape == CameraShape::Square ? kIllustrationSquareCamera
                                                               : kIllustrationAreaCamera;
    const BilingualText& lying =
        orientation == SensorOrientation::Portrait ? kIllustrationPortrait : kIllustrationLandscape;
    return filled(kIllustrationDescriptionFormat.ansi(language),
                  {kind.ansi(language), lying.ansi(language), trimmed(hfovText), trimmed(vfovText)});
}

std::string CustomSensorIllustrationDescription(const std::string& hfovText, const std::string& vfovText)
{
    return filled(kCustomIllustrationDescriptionFormat, {trimmed(hfovText), trimmed(vfovText)});
}
