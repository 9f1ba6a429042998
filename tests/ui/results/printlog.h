// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "platform/desktop/recordingprintdevice.h"

#include <algorithm>
#include <string>
#include <vector>

using PrintCall = RecordingPrintDevice::Call;
using PrintKind = RecordingPrintDevice::Call::Kind;

// The calls of one kind, in order.
inline std::vector<PrintCall> callsOf(const RecordingPrintDevice::Log& log, PrintKind kind)
{
    std::vector<PrintCall> calls;
    std::copy_if(log.begin(), log.end(), std::back_inserter(calls),
                 [kind](const PrintCall& call) { return call.kind == kind; });
    return calls;
}

// The first text call with this text; a call of kind StartDocument when there is none, so
// that a failed look-up shows in the assertion on its kind.
inline PrintCall textCall(const RecordingPrintDevice::Log& log, const std::string& text, int occurrence = 0)
{
    for (const PrintCall& call : log)
        if (call.kind == PrintKind::Text && call.text == text && occurrence-- == 0)
            return call;
    PrintCall none;
    none.kind = PrintKind::StartDocument;
    return none;
}

// The page (from 1) on which the call at this index was made.
inline int pageOfCall(const RecordingPrintDevice::Log& log, std::size_t index)
{
    int page = 0;
    for (std::size_t i = 0; i <= index && i < log.size(); ++i)
        if (log[i].kind == PrintKind::StartPage)
            ++page;
    return page;
}
