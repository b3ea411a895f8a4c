#pragma once

#include "platform/canvas/RecordingCanvas.h"

#include <string>
#include <vector>

// What a recording canvas was asked to draw, for the controls' tests with and without Qt.
namespace verdane::testing_support {

// The recorded calls of one kind.
inline std::vector<RecordingCanvas::Call> callsOf(const RecordingCanvas& canvas,
                                                  RecordingCanvas::Kind kind) {
    std::vector<RecordingCanvas::Call> found;
    for (const auto& call : canvas.calls())
        if (call.kind == kind) found.push_back(call);
    return found;
}

// The texts drawn (textOut and textRect), in order.
inline std::vector<std::string> textsDrawn(const RecordingCanvas& canvas) {
    std::vector<std::string> texts;
    for (const auto& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Text ||
            call.kind == RecordingCanvas::Kind::TextRect)
            texts.push_back(call.text);
    return texts;
}

// The first text call drawing `text`; kind Clip when there is none.
inline RecordingCanvas::Call textCall(const RecordingCanvas& canvas, const std::string& text) {
    for (const auto& call : canvas.calls())
        if ((call.kind == RecordingCanvas::Kind::Text ||
             call.kind == RecordingCanvas::Kind::TextRect) &&
            call.text == text)
            return call;
    RecordingCanvas::Call none{RecordingCanvas::Kind::Clip, {}, {}, {}, {}, {}, {}, {}, {}, {}, 0};
    return none;
}

}  // namespace verdane::testing_support
