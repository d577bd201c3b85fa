"""The three pieces of music. sequencer.py explains the notation."""

from kit.catalogue import job
from sound import instruments
from sound.mp3 import save_mp3
from sound.sequencer import Player, beat, figure, perform, section, tune

CRASH = beat(first="X...............")
HELD_CHORDS = figure("C---------------", "G3")


def music(name, tempo):
    """Enters a function that returns a band and its sections."""
    path = f"sfx/music/{name}.mp3"

    def enter(score):
        job(path)(lambda root: save_mp3(perform(tempo, *score()), root / path, kilobits=128))
        return score

    return enter


@music("menu_bg", tempo=112)
def into_the_jungle():
    """A pan flute calls over marimba and hand drums in D dorian; the horns answer in the major."""
    band = dict(
        flute=Player(instruments.pan_flute, 0, pan=0.1, reverb=0.4),
        horn=Player(instruments.horn, 0, pan=-0.15, reverb=0.35),
        marimba=Player(instruments.marimba, -5, pan=-0.4, reverb=0.25),
        strings=Player(instruments.strings, -9, pan=0.35, reverb=0.5),
        bass=Player(instruments.bass, -4.5, reverb=0),
        drum=Player(instruments.war_drum, -5),
        low=Player(instruments.low_conga, -9, pan=-0.3),
        high=Player(instruments.high_conga, -10, pan=0.4),
        shaker=Player(instruments.shaker, -18, pan=0.5),
        cymbal=Player(instruments.cymbal, -15, pan=-0.3),
        bird=Player(instruments.bird, -14, pan=0.7, reverb=0.9),
    )
    call = """
        D5:3 F5:3 A5:6 G5:2 F5:2 | G5:3 E5:3 C5:6 D5:2 E5:2 | D5:3 G5:3 B5:6 A5:2 G5:2 | A5:12 r:4 |
        D5:3 F5:3 A5:6 G5:2 A5:2 | C6:3 A5:3 F5:6 G5:2 A5:2 | G5:3 E5:3 C5:2 G5:4 E5:4 | D5:12 r:4"""
    answer = """
        F4:6 Bb4:2 D5:6 C5:2  | C5:6 A4:2 F4:8 | G4:6 C5:2 E5:6 D5:2  | D5:6 E5:2 F5:8 |
        F5:6 D5:2 Bb4:4 D5:4  | C5:6 F5:2 A5:8 | G5:4 F5:4 D5:4 Bb4:4 | A4:4 C#5:4 E5:8"""
    descant = """
        r:16 | r:8 A5:2 C6:2 A5:4 | r:16 | r:8 A5:2 D6:2 A5:4 | Bb5:16 | A5:8 C6:8 | D6:8 Bb5:8 | A5:14 r:2"""
    groove = dict(
        marimba=figure("1..5..8.3.5.8.5.", "A3"),
        bass=figure("1--..15-8--.5-1-", "A1"),
        drum=beat("X.....x.X.......", last="X.....x.X...x.xx"),
        low=beat("......xx......xo"),
        high=beat("..o.X..o..o.X...", last="..o.X..oxxo.Xxo."),
        shaker=beat("xoXoxoXoxoXoxoXo"),
    )
    clearing = groove | dict(bird=beat(first="......X........."))
    climb = groove | dict(marimba=figure("1.358.5.1.358.53", "A3"), strings=HELD_CHORDS, cymbal=CRASH)
    return band, [
        section("Dm Dm", **clearing),
        section("Dm C G Dm Dm F C Dm", flute=tune(call), strings=HELD_CHORDS, **groove),
        section("Bb F C Dm Bb F Gm A", horn=tune(answer), flute=tune(descant, strength=0.5), **climb),
        section("Dm C", horn=tune("D5:12 r:4 | r:16"), cymbal=CRASH, **clearing),
    ]


@music("game_bg1", tempo=152)
def the_chase():
    """Horns over chugging guitar and a rock beat, in E minor."""
    band = dict(
        horn=Player(instruments.horn, 0, pan=0.1, reverb=0.3),
        flute=Player(instruments.pan_flute, -3, pan=-0.2, reverb=0.4),
        marimba=Player(instruments.marimba, -7, pan=0.5),
        guitar=Player(instruments.guitar, -3.5, pan=-0.45, reverb=0.15),
        strings=Player(instruments.strings, -9, pan=0.4, reverb=0.5),
        bass=Player(instruments.bass, -4, reverb=0),
        kick=Player(instruments.kick, -5.5, reverb=0),
        snare=Player(instruments.snare, -6.5, reverb=0.25),
        tom=Player(instruments.tom, -6, pan=0.25),
        hat=Player(instruments.hi_hat, -18, pan=0.35, reverb=0.1),
        cymbal=Player(instruments.cymbal, -12, pan=-0.3),
    )
    riff = """
        E2:3 E2:3 G2:2 E2:1 E2:1 A2:2 Bb2:2 A2:2 | E2:3 E2:3 G2:2 E2:1 E2:1 D3:2 B2:4 |
        E2:3 E2:3 G2:2 E2:1 E2:1 A2:2 Bb2:2 A2:2 | C3:3 C3:3 C3:2 D3:3 D3:3 D3:2"""
    theme = """
        E4:2 r:1 E4:1 B3:2 E4:2 G4:3 F#4:3 E4:2 | B4:6 A4:2 G4:2 A4:2 B4:4 |
        C5:3 B4:3 G4:2 E4:6 G4:2                | A4:3 F#4:3 D4:6 r:4      |
        E4:2 r:1 E4:1 B3:2 E4:2 G4:3 F#4:3 E4:2 | B4:6 A4:2 G4:2 B4:2 D5:4 |
        C5:3 B4:3 A4:2 E4:4 A4:4                | B4:6 F#4:2 D#4:4 r:4"""
    chorus = """
        E5:8 C5:4 E5:4      | F#5:8 D5:4 A4:4       | B4:6 D5:2 F#5:4 D5:4 | E5:4 F#5:4 G5:8 |
        G5:6 E5:2 C5:4 E5:4 | A5:6 F#5:2 D5:4 F#5:4 | F#5:8 E5:8           | D#5:4 F#5:4 B4:6 r:2"""
    drums = dict(
        kick=beat("X.....x.X.x.....", last="X.....x.X......."),
        snare=beat("....X.......X..o", last="....X...xxX....."),
        tom=beat(last="...........xXxXX"),
        hat=beat("X.x.X.x.X.x.X.xo"),
        cymbal=CRASH,
    )
    verse = drums | dict(
        horn=tune(theme), guitar=figure("1-.11.1-.11.1-11", "E2"), bass=figure("1-1-1-8-1-1-5-8-", "A1")
    )
    running = figure("1.5.8.531.5.8.53", "B3")
    soaring = drums | dict(
        guitar=figure("1-----1-----1---", "E2"),
        bass=figure("1-8-1-8-1-8-5-8-", "A1"),
        kick=beat("X...X...X...X..."),
        strings=HELD_CHORDS,
    )
    return band, [
        section("Em Em Em C", guitar=tune(riff, strength=1.2), bass=tune(riff), **drums),
        section("Em Em C D Em G Am B", **verse),
        section("Em Em C D Em G Am B", flute=tune(theme, octave=1), marimba=running, **verse),
        section("C D Bm Em C D B B", horn=tune(chorus), marimba=running, **soaring),
    ]


@music("game_bg2", tempo=140)
def stampede():
    """War drums and a galloping bass in G phrygian; the marimba's tune passes to a reed pipe."""
    band = dict(
        reed=Player(instruments.reed, 0, pan=0.15, reverb=0.35),
        marimba=Player(instruments.marimba, 1.5, pan=-0.25, reverb=0.3),
        horn=Player(instruments.horn, -1, pan=-0.1, reverb=0.35),
        stabs=Player(instruments.horn, -7, pan=0.45, reverb=0.3),
        strings=Player(instruments.strings, -9, pan=-0.4, reverb=0.5),
        bass=Player(instruments.bass, -5, reverb=0),
        kick=Player(instruments.kick, -7.5, reverb=0),
        drum=Player(instruments.war_drum, -7, pan=-0.15),
        tom=Player(instruments.tom, -6, pan=0.3),
        conga=Player(instruments.high_conga, -11, pan=-0.5),
        snare=Player(instruments.snare, -8, reverb=0.3),
        shaker=Player(instruments.shaker, -17, pan=0.5),
        cymbal=Player(instruments.cymbal, -12, pan=0.3),
    )
    dance = """
        G4:2 G4:1 Bb4:1 D5:2 G5:4 F5:2 D5:2 F5:2     | G5:3 D5:3 Bb4:2 D5:6 r:2  |
        Ab4:2 Ab4:1 C5:1 Eb5:2 Ab5:4 G5:2 Eb5:2 C5:2 | D5:6 Eb5:1 C5:1 D5:6 r:2  |
        G4:2 G4:1 Bb4:1 D5:2 G5:4 F5:2 D5:2 F5:2     | Bb5:3 F5:3 D5:2 F5:6 r:2  |
        Eb5:3 C5:3 Ab4:2 C5:2 Eb5:2 C5:2 Ab4:2       | G4:6 Ab4:1 F4:1 G4:6 r:2"""
    anthem = """
        G4:6 Eb4:2 C4:4 Eb4:4 | D4:6 G4:2 Bb4:8       | G4:6 F4:2 Eb4:4 G4:4 | F4:6 G4:2 F4:4 D4:4 |
        Eb4:6 G4:2 C5:8       | Bb4:6 G4:2 Eb5:4 C5:4 | A4:8 F#4:4 A4:4      | D5:12 r:4"""
    gallop = dict(
        bass=figure("1-111-111-118-5-", "G1"),
        kick=beat("X...X...X...X..."),
        drum=beat("X..x..X.......x.", last="X..x..X.X.....XX"),
        tom=beat("..........xx.o..", last="....xo..xoXxXx.."),
        conga=beat("..xo..x...xo.xo."),
        shaker=beat("xoXoxoXoxoXoxoXo"),
    )
    verse = gallop | dict(stabs=figure("..C...C....C..C.", "G3"), cymbal=CRASH)
    backbeat = dict(snare=beat("....X.......X...", last="....X.....oxxxXX"), strings=HELD_CHORDS)
    ripple = figure("1358531358531358", "G3", strength=0.4)
    return band, [
        section("Gm Gm", stabs=figure("C-.C-.C-........", "G3"), cymbal=CRASH, **gallop),
        section("Gm Gm Ab Gm Gm Bb Ab Gm", marimba=tune(dance), **verse),
        section("Gm Gm Ab Gm Gm Bb Ab Gm", reed=tune(dance), **verse, **backbeat),
        section(
            "Cm Gm Eb Bb Cm Eb D D",
            horn=tune(anthem),
            reed=tune(anthem, octave=1, strength=0.5),
            marimba=ripple,
            cymbal=CRASH,
            **gallop,
            **backbeat,
        ),
    ]
