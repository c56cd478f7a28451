"""The parts of the land generator; tools/make_land.py runs them and lists them."""
