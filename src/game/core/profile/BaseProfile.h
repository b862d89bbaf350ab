#pragma once

#include "engine/reflection/mapping/AnyValue.h"
#include "engine/storage/Preferences.h"
#include "game/core/profile/SystemSettingsList.h"

namespace Game {

/// The typed store for settings and progress. Every store is on disk when the call returns, and a read costs a query
/// and a parse: keep what you need in every frame.
///
/// A value is a number, flag, text, date or enumeration, a map, or a record with a `Describe` and a `REGISTER_CLASS`.
/// Keys that are named after an enumeration's member are spelled `Engine::EnumName(member)`.
class BaseProfile {
public:
    static void Describe(Engine::TypeBuilder<BaseProfile>& type);

    static constexpr std::string_view SerializationPrefix = "v1_3_";
    static constexpr std::string_view ArrayLengthInteline = "Length";

    class NullValueStoredExeption final : public Engine::Error {
    public:
        using Error::Error;
    };

    static void StoreValue(const Engine::AnyValue& value, std::string_view key);

    /// The stored value. One that is absent or unusable is replaced by the default, in the store too.
    /// The only failure is asking for a record or map where one of another kind is stored.
    template <class T>
    static T ResolveValue(std::string_view key, const T& defaultValue) {
        if (std::optional<T> stored = TryRead<T>(key)) {
            return std::move(*stored);
        }
        StoreValue(defaultValue, key);
        return defaultValue;
    }

    /// Logs an error for an entry that is absent or malformed. Then a text, record or map is empty (a `shared_ptr`
    /// null), and any other kind throws. Ask `HasKey` first.
    template <class T>
    static T ResolveValueWitoutDefault(std::string_view key) {
        std::optional<T> stored = Read<T>(key, Malformed::Log);
        return stored ? std::move(*stored) : To<T>({});
    }

    /// Throws `NullValueStoredExeption` for an entry that is absent, null or malformed.
    template <class T>
    static T GetValue(std::string_view key) {
        std::optional<T> stored = Read<T>(key, Malformed::Ignore);
        if (!stored) {
            throw NullValueStoredExeption("nothing is stored under \"{}\"", key);
        }
        return std::move(*stored);
    }

    template <class T>
    static T To(const Engine::AnyValue& value) {
        return value.To<T>();
    }

    static bool HasKey(std::string_view key);
    static void ClearValue(std::string_view key);

    /// Stores the count and each element under keys of their own, in one atomic write.
    template <class Array>
    static void StoreArray(const Array& array, std::string_view key) {
        Engine::Preferences::Group([&] {
            StoreValue(static_cast<int>(array.size()), LengthKey(key));
            int index = 0;
            for (const typename Array::value_type& element : array) {
                StoreValue(element, ElementKey(key, index++));
            }
        });
    }

    /// Empty when nothing is stored. Throws when an element of a number or flag array is missing.
    template <class T>
    static Engine::List<T> ResolveArray(std::string_view key) {
        Engine::List<T> array;
        for (int index = 0, length = ResolveLength(key); index < length; ++index) {
            array.push_back(ResolveValueWitoutDefault<T>(ElementKey(key, index)));
        }
        return array;
    }

    /// For progress that must outlast a damaged element: that element is none, and the others keep their places.
    template <Engine::SimpleValue T>
    static Engine::List<std::optional<T>> SalvageArray(std::string_view key) {
        Engine::List<std::optional<T>> array;
        for (int index = 0, length = ResolveLength(key); index < length; ++index) {
            array.push_back(TryRead<T>(ElementKey(key, index), Malformed::Log));
        }
        return array;
    }

    /// The rows of a table that is stored as two arrays, without those of which either half is damaged.
    template <Engine::SimpleValue First, Engine::SimpleValue Second>
    static Engine::List<std::pair<First, Second>> SalvagePairs(std::string_view firstKey, std::string_view secondKey) {
        const auto firsts = SalvageArray<First>(firstKey);
        const auto seconds = SalvageArray<Second>(secondKey);
        Engine::List<std::pair<First, Second>> pairs;
        for (int index = 0; firsts.HasIndex(index) && seconds.HasIndex(index); ++index) {
            if (firsts[index] && seconds[index]) {
                pairs.push_back({*firsts[index], *seconds[index]});
            }
        }
        return pairs;
    }

    static void StoreLastElementOfArray(const Engine::AnyValue& value, std::string_view key);

    /// Replaces one element of a stored array, leaving its count and the other elements as they are.
    static void StoreArrayElement(const Engine::AnyValue& value, std::string_view key, int index);

    static void ClearArray(std::string_view key);

    /// Clears the entry named after each member; for an owner's part of the progress reset.
    template <class Enum>
    static void ClearValuesNamedBy() {
        for (const Engine::EnumMember& member : Engine::EnumTableOf<Enum>().Members()) {
            ClearValue(member.Name);
        }
    }

    /// Deletes every preference of the application, the saved game and the settings included.
    static void ClearProfile();

    /// Starts a new game: each owner in `CoreLinks::ResetProgress` clears its part, and everything else stays.
    static void ClearBaseProfileWithoutSystemSettings();

    /// Volumes from 0 to 1; at first 1.
    static float SoundVolume();
    static void SetSoundVolume(float volume);
    static float MusicVolume();
    static void SetMusicVolume(float volume);

    static bool SkipTraining();
    static void SetSkipTraining(bool skip);

    /// Whether the first-run benchmark is behind the player.
    static bool PerformanceDetected();
    static void SetPerformanceDetected(bool isDetected);

private:
    enum class Malformed { Ignore, Log };

    /// None when the entry is absent, malformed or null. Throws when it is of another kind.
    template <class T>
    static std::optional<T> Read(std::string_view key, Malformed malformed) {
        if constexpr (Engine::SimpleValue<T>) {
            const Engine::AnyValue stored = ReadAny(key, malformed);
            return stored.IsNothing() ? std::nullopt : std::optional<T>(stored.To<T>());
        } else {
            T stored{};
            return ReadInto(key, Engine::ValueOf(stored), malformed) ? std::optional<T>(std::move(stored))
                                                                     : std::nullopt;
        }
    }

    /// As `Read`, but a simple value that cannot be converted is none too.
    template <class T>
    static std::optional<T> TryRead(std::string_view key, Malformed malformed = Malformed::Ignore) {
        try {
            return Read<T>(key, malformed);
        } catch (const Engine::NotConvertible&) {
            return std::nullopt;
        }
    }

    static Engine::AnyValue ReadAny(std::string_view key, Malformed malformed);
    static bool ReadInto(std::string_view key, const Engine::Value& target, Malformed malformed);
    static bool Decode(std::string_view key, Malformed malformed, const std::function<bool(std::string_view)>& decode);
    static int ResolveLength(std::string_view key);
    static std::string LengthKey(std::string_view key);
    static std::string ElementKey(std::string_view key, int index);
};

}  // namespace Game
