/*
 * Loads and stores the list of quests as JSON. Read and Write choose the same source: the text
 * held in the asset when there is one, otherwise a file under the program's quests folder. A fault
 * while reading ends in a single error that names the source, and no partial list is returned.
 */
#include "game/quest/QuestFile.h"

#include <fstream>
#include <sstream>

#include "engine/base/Error.h"
#include "engine/scene/content/Content.h"
#include "game/core/profile/SuldoSerializier.h"
#include "game/quest/Qwest.h"
#include "game/quest/tasks/BaseTask.h"

using namespace Engine;

namespace Game::Quests {

namespace {

using QuestList = List<std::shared_ptr<Qwest>>;

std::filesystem::path BakedFile(const std::string& name) {
    return Content::ProgramFolder() / "quests" / (name + ".json");
}

std::string ReadWhole(const std::filesystem::path& file) {
    const std::ifstream stream(file);
    if (!stream) {
        // Worded to follow the name of the file, which Read puts in front of it.
        throw Error("it is missing; the build writes it");
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

QuestList ParseQuests(const std::string& text) {
    SuldoSerializier::Problems problems;
    auto quests = SuldoSerializier::JSONDeserialize<QuestList>(text, &problems);
    if (!problems.empty()) {
        throw Error(problems.front());
    }
    for (int index = 0; index < quests.Count(); ++index) {
        // Checked here because users of the list, such as OfferFirstQuests, dereference each quest
        // without a test.
        if (!quests[index] || quests[index]->TasksList.Contains(nullptr)) {
            throw Error("element {}: a quest or one of its tasks is null", index);
        }
    }
    return quests;
}

}  // namespace

void QuestFile::Describe(TypeBuilder<QuestFile>& type) {
    type.Field("BakedAs", &QuestFile::BakedAs);
    type.Field("Text", &QuestFile::Text);
}
REGISTER_CLASS(QuestFile);

QuestList QuestFile::Read() const {
    try {
        return ParseQuests(Text ? *Text : ReadWhole(BakedFile(BakedAs)));
    } catch (const std::exception& fault) {
        throw Error("the quest file {}: {}", Text ? AssetPath() : BakedFile(BakedAs).string(), fault.what());
    }
}

void QuestFile::Write(const QuestList& quests) {
    std::string text = SuldoSerializier::JSONSerialize(quests);
    if (Text) {
        Text = std::move(text);
        return;
    }
    const std::filesystem::path file = BakedFile(BakedAs);
    std::filesystem::create_directories(file.parent_path());
    // The flush pushes the text out before the stream is tested; otherwise a failed write could
    // show only when the file closes, where nobody would see it.
    if (!(std::ofstream(file) << text << std::flush)) {
        throw Error("cannot write the quest file {}", file.string());
    }
}

}  // namespace Game::Quests
