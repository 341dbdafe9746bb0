"""The synthesiser of the sound effects: clips.py is the score, instruments.py the band."""
