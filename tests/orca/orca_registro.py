"""Starts Orca as /usr/bin/orca does, with two differences a test needs: its debug log is
written line by line, so every "SPEECH OUTPUT:" line can be read as soon as it is spoken,
and no other screen reader of the same user is looked for or stopped (another test, or a
real user's Orca, may be running on another bus).

Usage: orca_registro.py LOG PREFERENCES_FOLDER
"""
import sys

sys.prefix = "/usr"

from orca import debug  # noqa: E402

debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1, encoding="utf-8")

from orca import orca  # noqa: E402

# No braille display here: Orca would try to reach one at every utterance.
orca.getSettingsManager().activate(sys.argv[2], {"enableBraille": False})
sys.exit(orca.main())
