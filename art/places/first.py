"""Plain streets."""
from functools import partial
from kit.catalogue import job
from kit.palette import SAND
from places import plants, props
from places.street import Street, dirt_road
from places.tilemap import Marker

def level(name, root):
    s = Street(name, 2304 if name[0] == "s" else 7040)
    s.middle.scatter(plants.tree, 700)
    dirt_road(s.near, SAND, plants.LEAF)
    s.near.scatter(props.fence, 900)
    s.near.scatter(plants.fern, 400)
    if name[0] == "s":
        s.houses((700, 3))
    else:
        s.houses((1000, 1), (2400, 2), (3900, 3), (5500, 1))
        s.way_out()
    if name == "1_1":
        s.markers.append(Marker("Role", "role_star", 140, 110, 120, 190))
    s.save(root / f"map/{name}.tmx")

for name in ("1_1", "1_2", "1_3", "1_4", "speicalLevelMap"):
    job(f"map/{name}")(partial(level, name))
