#pragma once

#include <cstddef>
#include <string_view>

#include "Scripts/ConfigGraph/Data/ConfigGraphData.h"

namespace Geartide::ConfigGraph {

// Reads the progression graph from its YAML text: one mapping whose keys are the field names of
// ConfigGraphData, matched exactly; a key left out keeps its field's default, and a null value
// reads as the default too. Text that is not YAML, a value of the wrong shape or a key that names
// no field throws YAML::Exception (a std::runtime_error) with the line and column. Empty text is
// an empty graph.
class ConfigGraphReader {
public:
    ConfigGraphReader() = delete;

    // Aliases let a short text stand for a huge graph: reading stops with an error past this many
    // values (mappings, sequences and scalars, each alias counted again where it is used).
    static constexpr std::size_t MaxValues = 100'000;

    static Data::ConfigGraphData Read(std::string_view yaml);
};

}  // namespace Geartide::ConfigGraph
