/*
 * Saves baked tiles to disk and loads them back. The writer gathers everything in memory first, so
 * that the checksum can be taken over the finished bytes and put in front of them. The reader
 * checks it before parsing, then consumes the rest in the order of writing: coordinates,
 * fingerprint, layer count, and two length-prefixed blocks for each layer. A change on one side
 * needs the same change on the other.
 */
#include "engine/navigation/bake/TileFile.h"

#include <unistd.h>
#include <zlib.h>

#include <cstring>
#include <fstream>

#include "engine/base/Error.h"

// The file is a checksum and then the tiles, in this machine's byte order: it is a cache, and never travels.

namespace Engine {

namespace {

using Checksum = std::uint32_t;
using Count = std::uint32_t;

/// Raise this when the layout changes: it spoils the checksum of older files.
constexpr uLong LayoutVersion = 1;

Checksum ChecksumOf(std::span<const unsigned char> bytes) {
    return static_cast<Checksum>(crc32_z(LayoutVersion, bytes.data(), bytes.size()));
}

// The bytes are copied raw, so the type must be trivially copyable and hold its values itself,
// without pointers.
template <class Plain>
void Append(TileBytes& file, const Plain& value) {
    file.resize(file.size() + sizeof(value));
    std::memcpy(&file[file.size() - sizeof(value)], &value, sizeof(value));
}

void AppendBlock(TileBytes& file, const TileBytes& block) {
    Append(file, static_cast<Count>(block.size()));
    file.insert(file.end(), block.begin(), block.end());
}

struct Reader {
    std::span<const unsigned char> Rest;

    std::span<const unsigned char> TakeBytes(std::size_t count) {
        if (count > Rest.size()) {
            throw Error("A navigation file ends too soon");
        }
        // `Rest` moves on past the bytes while its old value gives the result: of 10 bytes, taking
        // 4 returns those 4 and leaves 6.
        return std::exchange(Rest, Rest.subspan(count)).first(count);
    }

    template <class Plain>
    Plain Take() {
        Plain value;
        std::memcpy(&value, TakeBytes(sizeof(value)).data(), sizeof(value));
        return value;
    }

    TileBytes TakeBlock() {
        const std::span<const unsigned char> bytes = TakeBytes(Take<Count>());
        return {bytes.begin(), bytes.end()};
    }
};

}  // namespace

BakedTiles ReadTileFile(const std::filesystem::path& file) {
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(file, failure);
    if (failure || size < sizeof(Checksum)) {
        return {};
    }
    TileBytes bytes(size);
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    Reader reader{bytes};
    if (const auto checksum = reader.Take<Checksum>(); checksum != ChecksumOf(reader.Rest)) {
        return {};
    }
    BakedTiles tiles;
    while (!reader.Rest.empty()) {
        BakedTile& tile = tiles[reader.Take<TileCoordinates>()];
        tile.Fingerprint = reader.Take<std::uint64_t>();
        for (auto left = reader.Take<Count>(); left > 0; --left) {
            // Braces evaluate their elements from left to right, so the cells are read before the
            // polygons, as they were written.
            tile.Layers.push_back({reader.TakeBlock(), reader.TakeBlock()});
        }
    }
    return tiles;
}

void WriteTileFile(const std::filesystem::path& file, const BakedTiles& tiles) {
    TileBytes bytes;
    for (const auto& [coordinates, tile] : tiles) {
        Append(bytes, coordinates);
        Append(bytes, tile.Fingerprint);
        Append(bytes, static_cast<Count>(tile.Layers.size()));
        for (const BakedLayer& layer : tile.Layers) {
            AppendBlock(bytes, layer.Cells);
            AppendBlock(bytes, layer.Polygons);
        }
    }
    std::filesystem::create_directories(file.parent_path());
    // The draft lies in the same directory, because a rename replaces a file in one step only
    // within a file system. The process id keeps two programs from writing to one draft.
    const std::filesystem::path draft = fmt::format("{}.{}", file.string(), getpid());
    const Checksum checksum = ChecksumOf(bytes);
    std::ofstream stream(draft, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(&checksum), sizeof(checksum));
    stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    stream.close();
    // Buffered bytes may fail to reach the file as late as on closing, so the stream is checked
    // after that and before the rename.
    if (!stream) {
        std::filesystem::remove(draft);
        throw Error("Cannot write {}", file.string());
    }
    std::filesystem::rename(draft, file);
}

}  // namespace Engine
