#!/usr/bin/env python3
"""Writes the seeds of penloom_fuzz_service_controller to fuzz/corpus/controller.

Random bytes seldom make a host that is ready, has added the panel and answers
the context request, so the fuzzer starts from a few such sessions, one per
kind of tool. Each seed is written as the target reads it (libFuzzer's
FuzzedDataProvider): numbers are taken from the end of the input, texts from
the front. The moves below must read their bytes in the same order as
FuzzHost in ServiceControllerFuzzer.cpp; change both together.
"""
import pathlib

# Indexes into the target's kTools.
TOOL_INDEX = {"index": 0, "proofread": 1, "friendly": 4, "summary": 8, "rejoinda": 12, "compose": 13}
# Indexes into the target's kSteps: 1 s.
ONE_SECOND = 4


class Seed:
    def __init__(self):
        self.front = bytearray()
        self.back = bytearray()  # in the order the target takes them

    def data(self):
        return bytes(self.front) + bytes(reversed(self.back))

    # FuzzedDataProvider's readings.
    def integral(self, largest, value):
        width = 0
        while width < 8 and (largest >> (8 * width)) > 0:
            width += 1
        self.back += value.to_bytes(width, "big") if width else b""

    def boolean(self, value):
        self.integral(255, 1 if value else 0)

    def choice(self, value):
        self.integral(65535, value)

    def string(self, text):
        self.front += text.encode().replace(b"\\", b"\\\\") + b"\\E"

    # FuzzHost's readings.
    def text(self, text):
        self.boolean(False)
        self.choice(0)
        self.string(text)

    def hello(self, tool, editable=True):
        self.integral(15, TOOL_INDEX[tool])
        for flag in (editable, True, True):  # editable, inline editing, list markers
            self.integral(15, 1)
            self.boolean(flag)
        self.integral(15, 15)  # every result option
        self.boolean(False)  # no prompt
        self.boolean(False)  # no action list
        self.integral(3, 1)  # every optional call

    def move(self, kind):
        self.integral(9, kind)

    def host_call(self, which):
        self.move(5)
        self.integral(9, which)

    def ready(self):
        self.host_call(0)  # notifyHostIsReady
        self.host_call(2)  # hostDidAddRemoteView

    def contexts(self, pieces):
        self.move(3)
        self.choice(0)  # the first request waiting
        self.integral(7, 1)  # answered once
        self.integral(3, len(pieces))
        for text, location, length in pieces:
            self.string(text)
            units = len(text.encode("utf-16-le")) // 2
            self.integral(units + 1, location)
            self.integral(units + 1, length)
        self.integral(7, 1)  # not refused

    def clock(self, step=ONE_SECOND):
        self.move(6)
        self.integral(7, step)

    def gesture(self, kind, node, text=""):
        self.move(0)
        self.integral(15, kind)  # the gesture kinds in their order: tap, type, submit, ...
        self.integral(2, 1)  # no forced tap or type
        self.integral(7, 1)  # a node of the panel
        self.choice(node)
        self.integral(1000, 0)
        self.text(text)
        self.integral(2, 0)  # no files
        self.boolean(True)
        for _ in range(4):  # drag points
            self.integral(2**64 - 1, 0)


TYPOS = "Teh meeting is tomorow and we has to prepare the the slides.\nPlease recieve the notes befor noon."
PLAIN = "Thanks for the update, see you soon at the meeting on Thursday."


def session(tool, text, editable=True, steps=4):
    seed = Seed()
    seed.hello(tool, editable)
    seed.ready()
    seed.contexts([(text, 0, len(text))])
    for _ in range(steps):
        seed.clock()
    return seed


def seeds():
    proofread = session("proofread", TYPOS)
    for _ in range(3):
        proofread.host_call(7)  # a suggestion's state
    yield "proofread", proofread

    friendly = session("friendly", PLAIN)
    for node in range(0, 18, 3):
        friendly.gesture(0, node)
    friendly.clock()
    yield "friendly", friendly

    yield "summary-read-only", session("summary", TYPOS + "\n" + PLAIN, editable=False)

    compose = session("compose", "Dear Sam,\n\n", steps=1)
    for node in range(0, 8, 2):
        compose.gesture(1, node, "Write a short note about the meeting")
    compose.gesture(2, 0)
    for _ in range(4):
        compose.clock()
    yield "compose", compose

    rejoinda = Seed()
    rejoinda.hello("rejoinda")
    rejoinda.ready()
    rejoinda.contexts([("Re: meeting\n", 12, 0)])
    for _ in range(4):
        rejoinda.clock()
    for node in range(0, 20, 5):
        rejoinda.gesture(0, node)
    yield "rejoinda", rejoinda

    choice = Seed()
    choice.hello("index")
    choice.ready()
    for node in range(8):
        choice.gesture(0, node)
        choice.clock(2)
    choice.contexts([(PLAIN, 0, len(PLAIN))])
    for _ in range(3):
        choice.clock()
    yield "tool-choice", choice


if __name__ == "__main__":
    folder = pathlib.Path(__file__).resolve().parent / "corpus" / "controller"
    folder.mkdir(parents=True, exist_ok=True)
    for name, seed in seeds():
        (folder / name).write_bytes(seed.data())
