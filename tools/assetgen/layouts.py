"""Every layout file of the game, by path."""

from . import layouts_offline, layouts_online
from .widgets import encode


def all_layouts():
    result = {}
    for table in (layouts_offline.LAYOUTS, layouts_online.LAYOUTS):
        for name, build in table.items():
            result["qorUI/qorUI_%s.ExportJson" % name] = encode(build())
    return result
