"""The steps that turn assets/ into the resources compiled into the game. Start at build.py."""
