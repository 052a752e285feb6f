"""Tests of scripts/check-layers on fixture trees built in a temporary folder."""

import importlib.machinery
import os
import subprocess
import sys
import tempfile
import types
import unittest

SCRIPT = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-layers")

# Headers every fixture tree has, so that includes of them resolve.
HEADERS = [
    "engine/Engine/Core/Object.h",
    "engine/Engine/Math/Rect.h",
    "engine/Engine/Time/Clock.h",
    "engine/Engine/Scene/Component.h",
    "engine/Engine/Async/Task.h",
    "engine/Engine/Physics/Collider.h",
    "engine/Engine/Audio/AudioClip.h",
    "engine/Engine/Input/Input.h",
    "engine/Engine/Host/Host.h",
    "engine/Engine/Testing/TestHost.h",
    "sdk/Native/Vibrator.h",
    "packages/world/Runtime/World/World.h",
    "game/Scripts/Core/Car.h",
    "game/Scripts/Data/Save.h",
    "packages/uiframework/Runtime/UIFramework/Element/Element.h",
    "packages/uiframework/Runtime/UIFramework/Recycler/Recycler.h",
    "app/CommandLine.h",
]


def load_script():
    # The script has no .py suffix, so it is loaded from its path by hand.
    module = types.ModuleType("check_layers")
    module.__file__ = str(SCRIPT)
    loader = importlib.machinery.SourceFileLoader("check_layers", str(SCRIPT))
    exec(loader.get_code("check_layers"), module.__dict__)
    return module


class CheckLayersTest(unittest.TestCase):
    def run_on(self, files):
        """Runs the script on a tree of the fixture headers plus files ({path: text})."""
        with tempfile.TemporaryDirectory() as root:
            for path, text in [(h, "#pragma once\n") for h in HEADERS] + list(files.items()):
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as file:
                    file.write(text)
            done = subprocess.run([sys.executable, SCRIPT, "--root", root], capture_output=True, text=True)
        return done.returncode, done.stdout

    def test_includes_against_and_along_the_layers(self):
        # (including file, include line, what the report names; None: no report)
        cases = [
            ("engine/Engine/Core/Debug.cpp", '#include "Engine/Host/Host.h"', "Core includes Host, a higher layer"),
            ("engine/Engine/Core/Debug.cpp", "#include <Engine/Scene/Component.h>", "Core includes Scene"),
            ("engine/Engine/Math/Curve.cpp", '#include "Engine/Time/Clock.h"', "Math includes its peer Time"),
            ("engine/Engine/Physics/Ray.cpp", '#include "Engine/Audio/AudioClip.h"', "Physics includes its peer Audio"),
            ("engine/Engine/Async/Routine.cpp", '#include "Engine/Scene/Component.h"', "Async includes its peer Scene"),
            ("engine/Engine/Host/Host.cpp", '#include "Engine/Testing/TestHost.h"', "Host includes Testing"),
            ("engine/Engine/Robots/Arm.cpp", '#include "Engine/Core/Object.h"', "Robots is in no layer"),
            ("engine/Engine/Core/Debug.cpp", '#include "Scripts/Core/Car.h"', "engine includes game"),
            ("sdk/Native/Vibrator.cpp", '#include "World/World.h"', "sdk includes packages"),
            ("packages/world/Runtime/World/System.cpp", '#include "Scripts/Core/Car.h"', "packages includes game"),
            ("game/Scripts/Core/Bay.cpp", '#include "CommandLine.h"', "game includes app"),
            # Along the layers, and the peer edges the table allows.
            ("engine/Engine/Host/Host.cpp", '#include "Engine/Core/Object.h"', None),
            ("engine/Engine/Testing/TestHost.cpp", '#include "Engine/Host/Host.h"', None),
            ("engine/Engine/Scene/Scene.cpp", '#include "Engine/Async/Task.h"', None),
            ("engine/Engine/UI/EventSystem.cpp", '#include "Engine/Input/Input.h"', None),
            ("engine/Engine/Navigation/NavMesh.cpp", '#include "Engine/Physics/Collider.h"', None),
            ("engine/Engine/Physics/Collider.cpp", '#include "Collider.h"', None),
            ("engine/Engine/Core/Debug.cpp", "#include <vector>", None),
            ("engine/Engine/Core/Debug.cpp", '#include "Engine/Host/Missing.h"', None),
            ("sdk/Native/Vibrator.cpp", '#include "Engine/Host/Host.h"', None),
            ("packages/world/Runtime/World/System.cpp", '#include "Native/Vibrator.h"', None),
            ("game/Scripts/Core/Bay.cpp", '#include "World/World.h"', None),
            ("app/main.cpp", '#include "Scripts/Core/Car.h"', None),
            # The UI framework's table is enforced.
            ("packages/uiframework/Runtime/UIFramework/Element/Element.cpp",
             '#include "UIFramework/Recycler/Recycler.h"', "Element includes Recycler, a higher layer"),
            ("packages/uiframework/Runtime/UIFramework/Recycler/Recycler.cpp",
             '#include "UIFramework/Element/Element.h"', None),
            # The station's table is enforced too.
            ("game/Scripts/Data/Save.cpp", '#include "Scripts/Core/Car.h"', "Data includes Core, a higher layer"),
            ("game/Scripts/Core/Car.cpp", '#include "Scripts/Data/Save.h"', None),
        ]
        for path, include, expected in cases:
            with self.subTest(path=path, include=include):
                code, out = self.run_on({path: f"#pragma once\n\n{include}\n"})
                if expected is None:
                    self.assertEqual((code, out), (0, ""))
                else:
                    self.assertEqual(code, 1, out)
                    self.assertIn(f"{path}:3: {include}: ", out)
                    self.assertIn(expected, out)
                    self.assertEqual(len(out.splitlines()), 1, out)

    def test_every_wrong_include_of_a_file_is_reported_at_its_line(self):
        code, out = self.run_on({
            "engine/Engine/Scene/Scene.cpp": "\n".join([
                '#include "Engine/Scene/Scene.h"',
                '#include "Engine/Core/Object.h"',
                '#include "Engine/Host/Host.h"',
                "",
                '  #  include "Engine/Physics/Collider.h"',
                "",
            ]),
            "engine/Engine/Scene/Scene.h": "#pragma once\n",
        })
        self.assertEqual(code, 1)
        self.assertEqual([line.split(": ", 1)[0] for line in out.splitlines()],
                         ["engine/Engine/Scene/Scene.cpp:3", "engine/Engine/Scene/Scene.cpp:5"])

    def test_a_table_with_a_cycle_or_an_edge_across_layers_fails(self):
        module = load_script()
        table = {
            "tree": "engine/Engine",
            "enforce": True,
            "layers": [["Core"], ["Physics", "UI", "Input"]],
            "allowed": [("UI", "Input", ""), ("Input", "Physics", ""), ("Physics", "UI", ""),
                        ("Physics", "Core", "")],
        }
        errors = module.table_errors(table)
        self.assertIn("engine/Engine: the allowed edge Physics -> Core is not between peers of one layer", errors)
        self.assertTrue(any("UI -> Input closes a cycle" in e for e in errors), errors)
        table["allowed"] = [("UI", "Input", ""), ("UI", "Physics", ""), ("Input", "Physics", "")]
        self.assertEqual(module.table_errors(table), [])

    def test_a_folder_inside_another_is_a_folder_of_its_own(self):
        module = load_script()
        table = {"tree": "game/Scripts", "enforce": True, "layers": [["Core"], ["Core/NPC"]], "allowed": []}
        join = os.path.join
        cases = [
            # (including file, included file, what the report names; None: no report)
            (join("Core", "Timer.h"), join("Core", "NPC", "Client.h"), "Core includes Core/NPC, a higher layer"),
            (join("Core", "Boxes", "Bay.h"), join("Core", "NPC", "Client.h"), "Core includes Core/NPC, a higher layer"),
            (join("Core", "NPC", "Client.cpp"), join("Core", "Timer.h"), None),
            (join("Core", "NPC", "Queue", "Line.h"), join("Core", "NPC", "Client.h"), None),
            (join("Core", "Boxes", "Bay.h"), join("Core", "Timer.h"), None),
            ("GameTypes.cpp", join("Core", "NPC", "Client.h"), None),
        ]
        for source, target, expected in cases:
            with self.subTest(source=source, target=target):
                message = module.check_folder(table, join("game", "Scripts", source), join("game", "Scripts", target))
                if expected is None:
                    self.assertIsNone(message)
                else:
                    self.assertIn(expected, message or "")

    def test_a_header_the_table_names_stands_in_its_own_layer(self):
        module = load_script()
        table = {"tree": "game/Scripts", "enforce": True,
                 "layers": [["Services/Services.h"], ["Configs"], ["Services"]], "allowed": []}
        join = os.path.join
        cases = [
            (join("Configs", "Config.h"), join("Services", "Services.h"), None),
            (join("Configs", "Config.h"), join("Services", "DataService.h"), "Configs includes Services, a higher layer"),
            (join("Services", "Services.h"), join("Configs", "Config.h"), "Services/Services.h includes Configs"),
            (join("Services", "Services.cpp"), join("Configs", "Config.h"), None),
            (join("Services", "DataService.h"), join("Services", "Services.h"), None),
        ]
        for source, target, expected in cases:
            with self.subTest(source=source, target=target):
                message = module.check_folder(table, join("game", "Scripts", source), join("game", "Scripts", target))
                if expected is None:
                    self.assertIsNone(message)
                else:
                    self.assertIn(expected, message or "")

    def test_the_shipped_tables_are_sound(self):
        module = load_script()
        for table in module.FOLDER_LAYERS:
            with self.subTest(tree=table["tree"]):
                self.assertEqual(module.table_errors(table), [])


if __name__ == "__main__":
    unittest.main()
