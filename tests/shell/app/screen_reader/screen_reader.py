#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The boltdesign developers
# SPDX-License-Identifier: MIT
"""What a blind student hears: the tight-bolt road played by keys under Orca, with what Orca
says checked at every step that matters.

A display of its own (Xvfb), a private session bus, the accessibility bus and Orca with a
silent speech server that writes each utterance to a file; the program started as a user
starts it, with the screen reader already running. The keys go in through the X server
(xdotool), as typed. On failure the utterances, Orca's debug log and the program's output are
kept in the folder given by --keep.

    screen_reader.py PROGRAM [--keep FOLDER]

Exits 77 (skipped) with a message when Orca or the tools it needs are not installed."""

import argparse
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
NEEDED = {
    "orca": "orca",
    "Xvfb": "xvfb",
    "xdotool": "xdotool",
    "dbus-daemon": "dbus-daemon",
    "/usr/libexec/at-spi-bus-launcher": "at-spi2-core",
}
HERE = os.path.dirname(os.path.abspath(__file__))


class NotHeard(Exception):
    pass


class ScreenReader:
    """One desktop session with Orca running and the program started in it."""

    def __init__(self, program, work):
        self.work = work
        self.speech = os.path.join(work, "speech.log")
        self.position = 0
        self.processes = []
        self.bus_pid = None
        self.env = self._session()
        self._start_orca()
        self._start(["program"], [program], "program.log")
        self.expect("螺栓类型：紧螺栓", "the start screen with the focus on its bolt type")

    def _session(self):
        home = os.path.join(self.work, "home")
        runtime = os.path.join(self.work, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        env = {k: v for k, v in os.environ.items()
               if k not in ("XDG_SESSION_ID", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                            "QT_QPA_PLATFORM", "AT_SPI_BUS_ADDRESS")}
        env.update(HOME=home, XDG_RUNTIME_DIR=runtime, LANG="C.UTF-8",
                   XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"))
        # A display of its own: the program's single-copy guard keys on it, so this copy is
        # alone in its session whatever else runs on the machine.
        read, write = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                                 "-nolisten", "tcp"], pass_fds=[write],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(xvfb)
        os.close(write)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
        os.close(read)
        env["DISPLAY"] = ":" + number.decode().strip()
        bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1",
                              "--print-pid=1"], env=env, capture_output=True, text=True,
                             check=True).stdout.split()
        env["DBUS_SESSION_BUS_ADDRESS"], self.bus_pid = bus[0], int(bus[1])
        self._start(["accessibility bus"], ["/usr/libexec/at-spi-bus-launcher",
                                            "--launch-immediately"], "bus.log", env)
        return env

    def _start(self, _what, command, log, env=None):
        out = open(os.path.join(self.work, log), "w")
        self.processes.append(subprocess.Popen(command, env=env or self.env, stdout=out,
                                               stderr=subprocess.STDOUT))

    def _start_orca(self):
        settings = os.path.join(self.env["XDG_DATA_HOME"], "orca")
        os.makedirs(settings)
        with open(os.path.join(settings, "user-settings.conf"), "w") as f:
            json.dump({"general": {"enableSpeech": True, "speechServerFactory": "silent_speech",
                                   "speechServerInfo": None},
                       "profiles": {"default": {"profile": ["Default", "default"],
                                                "pronunciations": {}, "keybindings": {}}},
                       "pronunciations": {}, "keybindings": {}}, f)
        self.env["PYTHONPATH"] = HERE
        self.env["SILENT_SPEECH_LOG"] = self.speech
        # The program finds the accessibility bus and speaks to it as under a desktop.
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.env["QT_QPA_PLATFORM"] = "xcb"
        self._start(["orca"], ["orca", "--replace",
                               "--debug-file=" + os.path.join(self.work, "orca-debug.log")],
                    "orca.log")
        self.expect("Screen reader on", "Orca starting", timeout=60)

    def heard(self):
        if not os.path.exists(self.speech):
            return []
        with open(self.speech, encoding="utf-8", errors="replace") as f:
            f.seek(self.position)
            text = f.read()
            # A line still being written is read next time.
            complete = text[:text.rfind("\n") + 1]
            self.position += len(complete.encode("utf-8"))
        return [line.split("\t", 1)[1] for line in complete.splitlines() if "\t" in line]

    def expect(self, needle, what, timeout=20):
        """Waits until Orca says something containing needle; returns all it said meanwhile."""
        said = []
        end = time.time() + timeout
        while time.time() < end:
            said += self.heard()
            if any(needle in utterance for utterance in said):
                print("  heard for %s: %s" % (what, " | ".join(said)), flush=True)
                return said
            time.sleep(0.1)
        raise NotHeard("%s: Orca did not say %r; it said: %s"
                       % (what, needle, " | ".join(said) or "nothing"))

    def keys(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "120", *keys], env=self.env, check=True)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "120", text], env=self.env, check=True)

    def enter(self, *values):
        """Types each value into the field in front and moves on with Tab."""
        for value in values:
            self.type(value)
            self.keys("Tab")

    def series(self, distances, what):
        """Types a series of distances, each taken with its button, until the entry is done."""
        for distance in distances:
            self.type(distance)
            self.keys("Tab", "space")
        self.expect("输入完毕", what)

    def close(self):
        for process in reversed(self.processes):
            process.terminate()
        for process in reversed(self.processes):
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
        if self.bus_pid:
            try:
                os.kill(self.bus_pid, signal.SIGTERM)
            except ProcessLookupError:
                pass


def group_analysis(reader):
    """The start screen to 下一步, as roads::groupAnalysis takes it, by keys."""
    # 载荷性质：变载荷 sits at the end of the Tab order: two steps back from the bolt type.
    reader.keys("shift+Tab", "shift+Tab")
    reader.expect("载荷性质：变载荷 check box", "the varying-load check box")
    reader.keys("space", "Tab", "Tab", "Tab")
    reader.expect("可靠性系数 K text", "an empty field entered by Tab")
    reader.enter("1.2", "1", "0.15", "4")
    reader.series(["100"] * 4, "the distances ri taken")
    reader.keys("Tab", "space", "Tab")
    reader.enter("8944", "4000", "200", "30")
    reader.expect("旋转力矩 T 800000 N·mm", "T, said when typing Lt pauses")
    reader.keys("space")
    reader.expect("残余预紧力 F″（精确计算） 23274.5033139714 N", "计算F″")
    reader.keys("Tab")
    reader.expect("垫片材料 combo box", "the gasket list by its own name")
    reader.keys("Down", "Tab")
    reader.enter("0.25", "8000")
    reader.keys("space")
    reader.expect("预紧力 F′ 24774.50390625 N", "计算F′")
    reader.keys("Tab")
    reader.enter("25000")
    reader.series(["200", "200", "50", "50"], "the distances Li taken")
    reader.enter("200", "100", "50")
    reader.keys("space", "Tab", "space")
    reader.expect("最大受载螺栓的工作载荷 F 3882.35294117647 N", "计算F")
    reader.keys("Tab", "space")
    reader.expect("螺栓的总拉力 Fo 25970.5882352941 N", "计算Fo")
    reader.keys("Tab", "space")


def tight_bolt(reader):
    """The tight-bolt screen: the lists, a value read whole, the three checks, the keys."""
    reader.expect("螺栓的产品等级 combo box", "the product grade list by its own name")
    reader.keys("Down", "Down")
    reader.expect("螺栓的产品等级 B", "the product grade chosen with the arrow keys")
    reader.keys("Tab")
    reader.enter("8.8", "640", "800", "16", "3")
    reader.keys(*["Down"] * 16)
    reader.expect("螺栓型号 M27", "the size chosen with the arrow keys")
    reader.keys("Tab")
    reader.enter("23.752")
    reader.keys("space", "Tab")
    reader.enter("400", "500")
    reader.expect("358.4～409.6", "the range of [σp] in its description")
    reader.type("380")
    reader.keys("Tab", "shift+Tab")
    said = reader.expect("380", "[σp] entered again")
    if any(utterance.startswith("38 ") or utterance == "38." for utterance in said):
        raise NotHeard("[σp] read one character short: %s" % " | ".join(said))
    # Back to σb and out of it: under a varying load that empties [σp].
    reader.keys(*["shift+Tab"] * 8)
    reader.expect("抗拉强度 σb", "σb")
    reader.keys("Tab")
    reader.expect("许用挤压应力 [σp] 已清空，请重新输入", "[σp] emptied by leaving σb")
    reader.keys(*["Tab"] * 7)
    reader.expect("许用挤压应力 [σp]，单位 MPa", "[σp] again")
    reader.type("0.1")
    reader.keys("Tab", "space")
    said = reader.expect("不符合要求,底座受压边会被压坏", "a failing 校核承压侧")
    if not any("许用挤压应力 [σp] 已清空，请重新输入" in utterance for utterance in said):
        raise NotHeard("a failing 校核承压侧 did not say that it emptied [σp]: "
                       + " | ".join(said))
    reader.type("380")
    reader.keys("Tab", "space")
    reader.expect("符合要求,底座受压边不会被压坏", "a passing 校核承压侧")
    reader.keys("Tab", "space")
    reader.expect("符合要求,底座受拉边不会开缝", "校核受拉侧")
    reader.keys("Tab")
    reader.enter("0.71", "4.8", "2.5")
    reader.keys("space")
    reader.expect("疲劳强度符合要求", "校核疲劳强度")
    reader.keys("F6")
    reader.expect("疲劳强度符合要求", "F6, the last verdict again")
    reader.keys("shift+F6")
    reader.expect("结合面面积 A 200000 mm²", "Shift+F6, every result of the screen")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--keep", default=None)
    args = parser.parse_args()
    missing = [package for tool, package in NEEDED.items() if not shutil.which(tool)]
    if missing:
        print("screen reader test skipped: not installed: " + " ".join(sorted(set(missing))))
        return SKIPPED
    program = os.path.abspath(args.program)
    keep = os.path.abspath(args.keep or os.path.join(os.path.dirname(program), "screen-reader"))
    work = tempfile.mkdtemp(prefix="boltdesign-orca-")
    started = time.time()
    reader = None
    try:
        reader = ScreenReader(program, work)
        group_analysis(reader)
        tight_bolt(reader)
        print("screen reader: Orca said every verdict, result and value checked, in %d s"
              % (time.time() - started))
        return 0
    except (NotHeard, RuntimeError, subprocess.CalledProcessError) as failure:
        print("screen reader test FAILED: %s" % failure, file=sys.stderr)
        if reader:
            reader.close()
            reader = None
        shutil.rmtree(keep, ignore_errors=True)
        shutil.copytree(work, keep, ignore=shutil.ignore_patterns("home", "runtime"))
        print("the utterances (speech.log), Orca's debug log and the program's output are kept "
              "in " + keep, file=sys.stderr)
        return 1
    finally:
        if reader:
            reader.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
