"""The tools that every drawing shares: palette, vector canvas, catalogue, sheets and rigs."""
