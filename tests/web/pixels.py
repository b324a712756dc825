# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The pixels of a screenshot, and how far two screenshots differ, through
ImageMagick as the project's other screen tests use it."""

import subprocess


class Image:
    def __init__(self, path):
        size = subprocess.run(['identify', '-format', '%w %h', path], check=True,
                              capture_output=True, text=True).stdout.split()
        self.width, self.height = int(size[0]), int(size[1])
        self._data = subprocess.run(['convert', path, '-depth', '8', 'rgb:-'], check=True,
                                    capture_output=True).stdout

    def pixel(self, x, y):
        """(red, green, blue) at x, y."""
        start = 3 * (y * self.width + x)
        return tuple(self._data[start:start + 3])

    def region(self, x, y, width, height):
        """The pixels of a rectangle as one bytes value, to compare regions."""
        return b''.join(self._data[3 * (row * self.width + x):3 * (row * self.width + x + width)]
                        for row in range(y, y + height))


def differing_pixels(a, b, fuzz='10%'):
    """How many pixels of two images of one size differ by more than fuzz."""
    result = subprocess.run(['compare', '-metric', 'AE', '-fuzz', fuzz, a, b, 'null:'],
                            capture_output=True, text=True)
    try:
        return int(float(result.stderr.split()[0]))
    except (IndexError, ValueError):
        return -1  # of different sizes, or not images
