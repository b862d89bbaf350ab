// Feeds libFuzzer's texts to the quest reader as the quest file. It may refuse a text, but only by throwing an Error;
// what it accepts is written out and read again, to the same number of quests.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/Error.h"
#include "engine/scene/Assets.h"
#include "engine/scene/World.h"
#include "game/quest/QuestFile.h"
#include "game/quest/Qwest.h"

using namespace Engine;
using namespace Game::Quests;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    static QuestFile& file = Assets::Create<QuestFile>();

    file.Text = std::string(reinterpret_cast<const char*>(data), size);
    List<std::shared_ptr<Qwest>> quests;
    try {
        quests = file.Read();
    } catch (const Error&) {
        return 0;
    }
    // An uncaught error here fails the run as a crash would.
    file.Write(quests);
    if (file.Read().Count() != quests.Count()) {
        std::abort();
    }
    return 0;
}
