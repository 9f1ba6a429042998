#include "ui/main/uilanguage.h"

std::int32_t UiLanguage = 1;
