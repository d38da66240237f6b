# SPDX-FileCopyrightText: 2026 The boltdesign developers
# SPDX-License-Identifier: MIT
"""A speech server for Orca that speaks nothing: it writes every utterance Orca hands it, one
line each, to the file SILENT_SPEECH_LOG names ("say", "key" or "char", "!" where the
utterance interrupts what was being spoken, a tab, the text). Orca loads it by its module name
from the user settings the screen-reader test writes."""

import os

from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _server = None

    @staticmethod
    def getFactoryName():
        return "silent"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    @staticmethod
    def shutdownActiveServers():
        pass

    def __init__(self):
        super().__init__()
        self._out = open(os.environ["SILENT_SPEECH_LOG"], "a", encoding="utf-8", buffering=1)

    def getInfo(self):
        return ["silent", "silent"]

    def getVoiceFamilies(self):
        return []

    def _write(self, kind, text, interrupt):
        mark = "!" if interrupt else ""
        self._out.write("%s%s\t%s\n" % (kind, mark, " ".join(str(text).split())))

    def speak(self, text=None, acss=None, interrupt=True):
        if text:
            self._write("say", text, interrupt)

    def speakCharacter(self, character, acss=None):
        self._write("char", character, False)

    def speakKeyEvent(self, event, acss=None):
        self._write("key", event.getKeyName(), False)

    def sayAll(self, utteranceIterator, progressCallback):
        for context, _acss in utteranceIterator:
            self._write("say", context.utterance, False)

    def stop(self):
        pass

    def shutdown(self):
        pass

    def reset(self, text=None, acss=None):
        pass
