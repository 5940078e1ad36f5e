"""Generators of the game's assets; tools/make_assets.py runs them all."""
