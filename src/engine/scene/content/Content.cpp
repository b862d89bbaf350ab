/*
 * Finds the content folder, parses its JSON documents and keeps them in a cache that lives as a
 * system of the world. Document answers from that cache and goes to disk only for a path it does
 * not hold, so a document given to Provide stands in front of a file with the same path. Check
 * picks the loader by the path first and by the contents second.
 */
#include "engine/scene/content/Content.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/scene/Assets.h"
#include "engine/scene/Template.h"
#include "engine/scene/content/TreeBuilder.h"
#include "engine/scene/runtime/Lifecycle.h"

namespace Engine::Content {

namespace {

namespace fs = std::filesystem;

class DocumentCache final : public System {
public:
    DocumentCache() : System("documents") {}

    // A map never moves its nodes, so the references that Document returns hold while other
    // documents are added. TreeBuilder keeps pointers into them.
    std::map<std::string, Json, std::less<>> Documents;
};

fs::path FindFolder() {
    // The root folder itself is not tried: from /opt/game/bin the search looks in /opt/game/bin,
    // /opt/game and /opt.
    for (fs::path folder = ProgramFolder(); folder != folder.root_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "content")) {
            return folder / "content";
        }
    }
    throw Error("there is no \"content\" folder in or above {}", ProgramFolder().string());
}

std::string FileNameOf(std::string_view path) {
    return fmt::format("{}.json", path);
}

const Json& Remember(std::string path, std::string_view text) {
    Json document;
    // Parsing comes before the cache is touched, so malformed text leaves no entry behind.
    InFile(path, [&] { document = ParseJson(text); });
    return SystemOf<DocumentCache>().Documents[std::move(path)] = std::move(document);
}

void CheckScene(std::string_view path) {
    SceneObject& scene = SystemOf<Lifecycle>().MakeSceneAnchor("");
    TreeBuilder().BuildScene(scene, std::string(path));
    SystemOf<Lifecycle>().DestroyNow({scene});
}

}  // namespace

const fs::path& Folder() {
    static const fs::path folder = FindFolder();
    return folder;
}

const fs::path& ProgramFolder() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

bool HasDocument(std::string_view path) {
    return SystemOf<DocumentCache>().Documents.contains(path) || fs::is_regular_file(Folder() / FileNameOf(path));
}

const Json& Document(std::string_view path) {
    const auto& documents = SystemOf<DocumentCache>().Documents;
    const auto found = documents.find(path);
    return found != documents.end() ? found->second : Remember(std::string(path), ReadFile(FileNameOf(path)));
}

List<std::string> DocumentsIn(std::string_view folder) {
    List<std::string> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Folder() / folder)) {
        if (entry.path().extension() == ".json") {
            // The file scenes/Town.json in the content folder becomes "scenes/Town". Documents
            // that were only provided are not listed.
            paths.push_back(entry.path().lexically_relative(Folder()).replace_extension().generic_string());
        }
    }
    // The iterator promises no order of its own.
    std::ranges::sort(paths);
    return paths;
}

std::string ReadFile(std::string_view file) {
    const std::ifstream stream(Folder() / file, std::ios::binary);
    if (!stream) {
        throw Error("there is no file content/{}", file);
    }
    return (std::ostringstream() << stream.rdbuf()).str();
}

void Provide(std::string path, std::string_view jsonText) {
    Remember(std::move(path), jsonText);
}

void Check(std::string_view path) {
    const Json& document = Document(path);
    if (path.starts_with("config/")) {
        return;
    }
    if (path.starts_with("scenes/")) {
        CheckScene(path);
    } else if (document.contains("assets")) {
        // An entry "Red" of the library "data/Lamps" is loaded as "data/Lamps#Red".
        for (const auto& entry : document["assets"].items()) {
            Assets::Load(fmt::format("{}#{}", path, entry.key()));
        }
    } else if (Assets::Exists(path)) {
        Assets::Load(path);
    } else {
        // Whatever is neither a scene, a library nor an asset is taken for a template.
        Template::Load(path);
    }
}

}  // namespace Engine::Content
