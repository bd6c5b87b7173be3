// Writes the seed corpus of the save-reader fuzzer: the named save graphs as our writer encodes
// them. Usage: nrbf_seeds DIR
#include <fstream>
#include <iostream>

#include "core/save/save_graph.h"
#include "save_graphs.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: nrbf_seeds DIR\n";
        return 1;
    }
    for (const auto& name : save_graphs::Names()) {
        std::vector<uint8_t> bytes = savefile::Encode(*save_graphs::Build(name));
        std::ofstream out(std::string(argv[1]) + "/" + name + ".bin", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) return 1;
    }
    return 0;
}
