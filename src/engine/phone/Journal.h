#pragma once

#include <string_view>

#include "engine/phone/Reporting.h"

/// What the local providers were asked, as JSON lines in the data folder's "journal.jsonl". It only grows.
/// Keys and tokens never go into it.
namespace Engine::Phone::Journal {

void Write(std::string_view service, std::string_view event, const Parameters& details = {});

/// How many lines contain the text, those of earlier runs included.
int Count(std::string_view text);

}  // namespace Engine::Phone::Journal
