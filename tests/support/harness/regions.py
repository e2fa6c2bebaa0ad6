"""Where a screenshot differs from a picture: the connected regions of differing pixels."""
from dataclasses import dataclass

import numpy as np


def difference_mask(shot, picture):
    """True where the two pictures differ (RGB)."""
    return (np.asarray(shot.convert("RGB")) != np.asarray(picture.convert("RGB"))).any(axis=2)


@dataclass(frozen=True)
class Region:
    left: int
    top: int
    right: int  # exclusive
    bottom: int  # exclusive
    number: int  # the region's value in the labels image

    @property
    def box(self):
        return self.left, self.top, self.right, self.bottom


def _row_runs(mask):
    """Per row, the [start, end) column ranges of consecutive True pixels."""
    edges = np.diff(np.pad(mask, ((0, 0), (1, 1))).astype(np.int8), axis=1)
    runs = [[] for _ in range(mask.shape[0])]
    for row, column in zip(*np.nonzero(edges)):
        if edges[row, column] == 1:
            runs[row].append([column, None])
        else:
            runs[row][-1][1] = column
    return runs


def regions(mask):
    """The 8-connected regions of True pixels, largest first, and a labels image holding
    each pixel's region number (0 for False pixels).

    Runs of pixels in each row are joined with the overlapping (or diagonally touching)
    runs of the row above, which keeps the work to the number of runs, not of pixels.
    """
    runs = _row_runs(mask)
    parent = {}

    def root(node):
        while parent[node] != node:
            parent[node] = parent[parent[node]]
            node = parent[node]
        return node

    for row, row_runs in enumerate(runs):
        for index, (start, end) in enumerate(row_runs):
            parent[(row, index)] = (row, index)
            for above, (above_start, above_end) in enumerate(runs[row - 1] if row else []):
                if above_start <= end and start <= above_end:
                    parent[root((row, index))] = root((row - 1, above))
    boxes = {}
    for row, row_runs in enumerate(runs):
        for index, (start, end) in enumerate(row_runs):
            key = root((row, index))
            left, top, right, bottom, area = boxes.get(key, (start, row, end, row + 1, 0))
            boxes[key] = (min(left, start), top, max(right, end), row + 1, area + end - start)
    ordered = sorted(boxes, key=lambda key: -boxes[key][4])
    numbers = {key: number for number, key in enumerate(ordered, 1)}
    labels = np.zeros(mask.shape, np.int32)
    for row, row_runs in enumerate(runs):
        for index, (start, end) in enumerate(row_runs):
            labels[row, start:end] = numbers[root((row, index))]
    return [Region(*boxes[key][:4], numbers[key]) for key in ordered], labels
