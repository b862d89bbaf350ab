#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// The key/value store that outlives the process. A key holds one text, integer or real.
///
/// Every change is written through: once a call has returned, killing the process cannot lose it. A change that
/// cannot be written (a full disk) throws.
namespace Engine::Preferences {

void SetText(std::string_view key, std::string_view value);
void SetInteger(std::string_view key, int value);
void SetReal(std::string_view key, float value);

/// The fallback is returned when the key is absent or holds another kind of value.
std::string GetText(std::string_view key, std::string_view fallback = {});
int GetInteger(std::string_view key, int fallback = 0);
float GetReal(std::string_view key, float fallback = 0.0f);

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

/// Makes all the changes that `changes` makes in one write: all of them, or none if it throws or the process dies.
/// Groups may nest.
void Group(const std::function<void()>& changes);

/// Whether a group is being made: for stores that write lazily, so that they can put their changes in it.
bool IsGrouping();

/// Waits until the disk itself has everything, so that it also survives a power cut. Takes milliseconds: it is for
/// pause, resume and quit, not for every change.
void Save();

/// Where the store lives; DataFolder calls these. A damaged file is set aside under another name, with a warning.
void UseFile(const std::filesystem::path& file);
void UseMemory();

}  // namespace Engine::Preferences
