// Reading the progression graph from its YAML text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Scripts/ConfigGraph/ConfigGraphReader.h"

namespace {

using Geartide::ConfigGraph::ConfigGraphReader;
using namespace Geartide::ConfigGraph::Data;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Every part of the format, including those the game never reads (positions, groups, other ports,
// the ports' and links' own ids).
const char* const FullGraph = R"(
InitialNodes:
  - ID: start
    Position: {X: 10.5, Y: -3}
    Ports:
      Output: {ID: Output, Links: [{NodeId: bay, PortId: Trigger}]}
BoxNodes:
  - ID: bay
    Position: {X: 200, Y: 0}
    ContentId: Box_1
    Level: 2
    Ports:
      Trigger:
        ID: Trigger
        Links:
          - NodeId: start
            PortId: Output
          - NodeId: start
            PortId: Output
      Output: {ID: Output}
MarkerNodes:
  - {ID: pad, MarkerId: Marker_A, Level: 1}
RoomNodes:
  - {ID: rest, ContentId: Rest_1, Level: 3, Ports: {}}
LevelUpNodes:
  - {ID: level, Level: -7}
Groups:
  - Name: Reception
    Position: {X: 1, Y: 2}
    NodeIds: [start, bay, start]
)";

// Follows the order of GetAllNodes, so a test on the result also pins the order in which the
// arrays are walked.
std::vector<std::string> Ids(const ConfigGraphData& graph) {
    std::vector<std::string> ids;
    for (const BaseNodeData* node : graph.GetAllNodes()) ids.push_back(node->ID);
    return ids;
}

// One text with each node kind and a group. The ids must come out array by array: initial, box,
// marker, room, level-up.
TEST(ConfigGraphReader, ReadsEveryPartOfTheFormat) {
    const ConfigGraphData graph = ConfigGraphReader::Read(FullGraph);

    EXPECT_THAT(Ids(graph), ElementsAre("start", "bay", "pad", "rest", "level"));
    ASSERT_EQ(graph.BoxNodes.size(), 1u);
    // Refers into graph, as does trigger below, so graph has to outlive both.
    const BoxNodeData& bay = graph.BoxNodes[0];
    EXPECT_EQ(bay.ContentId, "Box_1");
    EXPECT_EQ(bay.Level, 2);
    // Exact comparison is fine for the coordinates used here: 200, 10.5, -3 and 2 have exact float
    // values.
    EXPECT_EQ(bay.Position.x, 200.0f);
    // The ports keep the order they were written in.
    EXPECT_THAT(bay.Ports.Keys(), ElementsAre("Trigger", "Output"));
    const PortData& trigger = bay.Ports.Item("Trigger");
    EXPECT_EQ(trigger.ID, "Trigger");
    // Equal links are two links.
    ASSERT_EQ(trigger.Links.size(), 2u);
    EXPECT_EQ(trigger.Links[1].NodeId, "start");
    EXPECT_EQ(trigger.Links[1].PortId, "Output");
    // This port is written without a Links key, which gives an empty list and not an error.
    EXPECT_TRUE(bay.Ports.Item("Output").Links.empty());

    EXPECT_EQ(graph.InitialNodes[0].Position.x, 10.5f);
    EXPECT_EQ(graph.InitialNodes[0].Position.y, -3.0f);
    EXPECT_EQ(graph.MarkerNodes[0].MarkerId, "Marker_A");
    EXPECT_EQ(graph.MarkerNodes[0].Level, 1);
    EXPECT_EQ(graph.RoomNodes[0].ContentId, "Rest_1");
    // An empty mapping is accepted and gives no ports, while the marker node above leaves the key
    // out altogether.
    EXPECT_EQ(graph.RoomNodes[0].Ports.Count(), 0);
    // A negative level is read as it stands; the reader sets no lower bound at zero.
    EXPECT_EQ(graph.LevelUpNodes[0].Level, -7);

    ASSERT_EQ(graph.Groups.size(), 1u);
    EXPECT_EQ(graph.Groups[0].Name, "Reception");
    EXPECT_EQ(graph.Groups[0].Position.y, 2.0f);
    // Three ids are written, start, bay and start again, and two remain. The links above differ:
    // there the repeated entry is kept.
    EXPECT_EQ(graph.Groups[0].NodeIds.Count(), 2);  // a set
}

// Absent keys and null values are treated alike at the top level, and text without any content
// reads as an empty graph.
TEST(ConfigGraphReader, KeysLeftOutOrNullKeepTheirDefaults) {
    struct Case {
        const char* name;
        const char* yaml;
        std::size_t boxes;
    };
    // "BoxNodes:" with nothing after it and "~" are both YAML's null, so the third case covers the
    // two spellings.
    for (const Case& c : {Case{"empty text", "", 0}, Case{"only a comment", "# nothing yet\n", 0},
                          Case{"null arrays", "BoxNodes:\nRoomNodes: ~\n", 0},
                          Case{"only box nodes", "BoxNodes: [{ID: a}, {ID: b}]\n", 2}}) {
        SCOPED_TRACE(c.name);
        const ConfigGraphData graph = ConfigGraphReader::Read(c.yaml);
        EXPECT_EQ(graph.BoxNodes.size(), c.boxes);
        EXPECT_TRUE(graph.InitialNodes.empty());
        EXPECT_TRUE(graph.MarkerNodes.empty());
        EXPECT_TRUE(graph.RoomNodes.empty());
        EXPECT_TRUE(graph.LevelUpNodes.empty());
        EXPECT_TRUE(graph.Groups.empty());
    }

    // The node gives just an id and one port, so its level must read 0, its content id empty and
    // the port's links an empty list.
    const ConfigGraphData bare = ConfigGraphReader::Read("BoxNodes:\n  - ID: a\n    Ports: {Trigger: {ID: Trigger}}\n");
    EXPECT_EQ(bare.BoxNodes[0].Level, 0);
    EXPECT_EQ(bare.BoxNodes[0].ContentId, "");
    EXPECT_TRUE(bare.BoxNodes[0].Ports.Item("Trigger").Links.empty());
}

// RoomNodes stands first in the text, yet the box node is found: the order of the graph's arrays
// decides, not the order of the keys. Within BoxNodes the first of the two twins wins, so "box"
// and not "second box".
TEST(ConfigGraphReader, WithARepeatedIdTheNodeOfTheEarlierArrayIsFound) {
    const ConfigGraphData graph = ConfigGraphReader::Read(R"(
RoomNodes: [{ID: twin, ContentId: room}]
BoxNodes: [{ID: twin, ContentId: box}, {ID: twin, ContentId: second box}]
)");
    // The cast gives null both when no node is found and when the node found is of another kind,
    // so the assertion below covers both.
    const auto* found = dynamic_cast<const BoxNodeData*>(graph.FindNode("twin"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->ContentId, "box");
    EXPECT_EQ(graph.FindNode("Twin"), nullptr);  // ordinal comparison
}

// Reading is strict: an unknown key, a value of the wrong shape or a number that does not fit
// stops the read with a runtime_error whose text names the problem.
TEST(ConfigGraphReader, TextThatDoesNotFitTheClassesFailsTheRead) {
    struct Case {
        const char* name;
        const char* yaml;
        // Part of the expected error text. Where it is empty any text matches, so the case asks
        // just for the exception type.
        const char* message;
    };
    // Property names are matched with their letter case, so "Id" is unknown where "ID" is known.
    // 2147483648 is one more than the largest 32-bit integer, 2147483647. The repeated port id is
    // refused, whereas a repeated node id is accepted by the test above.
    const std::vector<Case> cases = {
        {"not YAML", "BoxNodes: [{ID: a", ""},
        {"a key in another letter case", "BoxNodes:\n  - Id: a\n", "Property 'Id' not found on type 'BoxNodeData'"},
        {"a key of another node kind", "LevelUpNodes: [{ContentId: a}]", "Property 'ContentId' not found on type 'LevelUpNodeData'"},
        {"an unknown array", "Nodes: []", "Property 'Nodes' not found on type 'ConfigGraphData'"},
        {"a third coordinate", "BoxNodes: [{Position: {X: 1, Z: 2}}]", "Property 'Z'"},
        {"a word for a level", "BoxNodes: [{Level: high}]", "'high' is not a 32-bit integer"},
        {"a fraction for a level", "BoxNodes: [{Level: 1.5}]", "'1.5' is not a 32-bit integer"},
        {"a level past 32 bits", "LevelUpNodes: [{Level: 2147483648}]", "not a 32-bit integer"},
        {"a word for a coordinate", "BoxNodes: [{Position: {X: left}}]", "'left' is not a number"},
        {"a mapping for an array", "BoxNodes: {ID: a}", "expected a sequence"},
        {"a list for a text", "BoxNodes: [{ID: [a]}]", "expected a scalar"},
        {"a text for a node", "BoxNodes: [a]", "expected a mapping for BoxNodeData"},
        {"a list at the top", "- BoxNodes", "expected a mapping for ConfigGraphData"},
        {"a repeated port id", "BoxNodes: [{Ports: {Trigger: {}, Trigger: {}}}]", "same key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ConfigGraphReader::Read(c.yaml);
            // Reached when nothing was thrown. It records a failure and lets the remaining cases
            // run.
            ADD_FAILURE() << "read without an error";
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
}

// The first half shows that an alias gives a node the anchor's ports with their links; the second
// that the limit counts the values after expansion, not the length of the text.
TEST(ConfigGraphReader, AliasesReadLikeTheirAnchorsButCannotBlowTheGraphUp) {
    const ConfigGraphData shared = ConfigGraphReader::Read(R"(
InitialNodes: [{ID: start}]
BoxNodes:
  - {ID: a, Ports: &ports {Trigger: {Links: [{NodeId: start}]}}}
  - {ID: b, Ports: *ports}
)");
    EXPECT_EQ(shared.BoxNodes[1].Ports.Item("Trigger").Links[0].NodeId, "start");

    // 100 links in each of 100 ports of each of 20 nodes: 200,000 links from a few kilobytes.
    std::string yaml = "BoxNodes:\n  - Ports: &ports {p0: {Links: &links [";
    // The anchored list is written once, inside port p0, with 100 links and no comma before the
    // first.
    for (int i = 0; i < 100; ++i) yaml += i == 0 ? "{NodeId: x}" : ", {NodeId: x}";
    yaml += "]}";
    // Starts at 1 because p0 holds the anchor. The other 99 ports repeat its links by alias.
    for (int i = 1; i < 100; ++i) yaml += ", p" + std::to_string(i) + ": {Links: *links}";
    yaml += "}\n";
    // The first node carries the ports' anchor, so 19 aliases make 20 nodes.
    for (int i = 1; i < 20; ++i) yaml += "  - Ports: *ports\n";
    try {
        ConfigGraphReader::Read(yaml);
        ADD_FAILURE() << "read 200,000 links";
    } catch (const std::runtime_error& e) {
        // The links alone reach 100,000 after ten of the twenty nodes, so the limit is passed long
        // before the end.
        EXPECT_THAT(e.what(), HasSubstr("expands past 100000 values"));
    }
}

}  // namespace
