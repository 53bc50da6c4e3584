/*
 * Writes messages to stderr behind a program-wide prefix, which applies to the lines logged after
 * it is set.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace hl {

namespace {

std::string g_prefix;

}  // namespace

void SetLogPrefix(std::string prefix) { g_prefix = std::move(prefix); }

void LogLine(const std::string& message) {
    const std::string line = g_prefix.empty() ? message + "\n" : g_prefix + ": " + message + "\n";
    std::fputs(line.c_str(), stderr);
}

}  // namespace hl
