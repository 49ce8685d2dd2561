/*
 * Gives the game its random draws and turns numbers and character codes into text. Random serves
 * the values queued by ScriptRandom first and otherwise draws from one shared engine, which is all
 * that Randomize reseeds.
 */
#include "vcl/sysutils.h"

#include <chrono>
#include <deque>
#include <random>

namespace {

std::mt19937 &generator() {
    // Default seeded, so draws repeat from run to run until Randomize is called.
    static std::mt19937 engine;
    return engine;
}

std::deque<int> &script() {
    static std::deque<int> values;
    return values;
}

}  // namespace

void Randomize() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    generator().seed(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
}

int Random(int range) {
    if (range <= 0) return 0;
    if (!script().empty()) {
        const int value = script().front();
        script().pop_front();
        // A value that does not fit is used up all the same: with 7 queued, Random(5) drops it and
        // draws.
        if (value >= 0 && value < range) return value;
    }
    return std::uniform_int_distribution<int>(0, range - 1)(generator());
}

String IntToStr(int value) { return QString::number(value); }

String CharToStr(int code) {
    code &= 0xFF;
    if (code >= 0x20 && code <= 0x7E) return QString(QChar(code));
    // Half-width katakana sit at A1..DF in code page 932 and at FF61..FF9F in Unicode.
    if (code >= 0xA1 && code <= 0xDF) return QString(QChar(0xFF61 + (code - 0xA1)));
    return {};
}

namespace vcl::testing {

void ScriptRandom(std::vector<int> values) { script().assign(values.begin(), values.end()); }

int ScriptedRandomLeft() { return static_cast<int>(script().size()); }

}  // namespace vcl::testing
