// Feeds arbitrary bytes to the progression graph's YAML reader: it either refuses the text with a
// YAML error or reads a graph, whose node lookup must then work over whatever it holds.

#include <cstdint>
#include <exception>
#include <string_view>

#include <yaml-cpp/exceptions.h>

#include "Scripts/ConfigGraph/ConfigGraphReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto graph = Geartide::ConfigGraph::ConfigGraphReader::Read(text);
        for (const auto& box : graph.BoxNodes) {
            Geartide::ConfigGraph::Data::PortData port;
            if (!box.Ports.TryGetValue("Trigger", port)) continue;
            for (const auto& link : port.Links) (void)graph.FindNode(link.NodeId);
        }
    } catch (const YAML::Exception&) {
    }
    return 0;
}
