"""Where each stroke meets the ball: one table for the stroke clips (the bat's sweet spot at the contact
time) and for the match scene (the stroke's bat collider). Scene frame of a right-handed striker at his
guard (x = 1.0, z = 26.6, facing -x): x across the pitch (off side -x), y up, z along it (the bowler -z).

Each stroke's collider is 5.6 units across (the bat reaches well either side of its line: a stroke played
at the wrong line still meets a timed ball), 1.4 along the pitch and as high as the balls the stroke is
played at; the contact time is the stroke's clip time at which the pose meets the ball (the match drives
the clip to it as the ball arrives)."""

GUARD_X, GUARD_Z = 1.0, 26.6
ACROSS, ALONG = 5.6, 1.4

# state: (clip, contact time, line x, height y, along z, collider height); a collider reaches from the ground
# (or from y less half its height) to its height. The strokes at short balls and bouncers reach from the
# hip to above the head: they are played at both lengths.
STROKES = {
    "HOOK": ("bat_hook", 0.81, 2.3, 1.7, 25.4, 3.0),
    "LEG_GLANCE": ("bat_leg_glance", 0.642, 2.6, 1.0, 25.4, 2.4),
    "BYE_AREA": ("bat_bye_area", 0.678, 2.4, 1.0, 25.8, 2.4),
    "LATE_CUT": ("bat_late_cut", 0.809, -2.2, 1.3, 25.9, 2.8),
    "SQUARE_CUT": ("bat_square_cut", 0.718, -2.4, 1.4, 25.3, 2.8),
    "COVER_DRIVE": ("bat_cover_drive", 0.525, -1.6, 1.0, 24.2, 2.4),
    "OFF_DRIVE": ("bat_off_drive", 0.435, -0.9, 0.9, 24.0, 2.4),
    "STRAIGHT_DRIVE": ("bat_straight_drive", 0.564, -0.3, 0.9, 23.9, 2.4),
    "ON_DRIVE": ("bat_on_drive", 0.501, 0.3, 0.9, 24.0, 2.4),
    "BIG_SHOT": ("bat_big_shot", 0.663, 0.9, 1.3, 24.2, 2.8),
    "PULL": ("bat_pull", 0.81, 1.8, 1.7, 25.2, 3.0),
    "HOOK_BOUNCE": ("bat_hook_bounce", 0.484, 1.8, 5.0, 25.4, 4.4),
    "PULL_BOUNCE": ("bat_pull_bounce", 0.502, 1.2, 3.4, 25.2, 5.2),
    "LEG_GLANCE_BOUNCE": ("bat_leg_glance_bounce", 0.547, 2.4, 4.4, 25.4, 4.0),
    "SQUARE_CUT_BOUNCE": ("bat_square_cut_bounce", 0.565, -1.8, 3.4, 25.4, 5.2),
    "LATE_CUT_BOUNCE": ("bat_late_cut_bounce", 0.561, -1.6, 3.4, 25.9, 5.2),
}
# The order of the striker's stroke colliders: states 0 to 10, then the five bounce strokes.
COLLIDER_ORDER = ["HOOK", "LEG_GLANCE", "BYE_AREA", "LATE_CUT", "SQUARE_CUT", "COVER_DRIVE", "OFF_DRIVE",
                  "STRAIGHT_DRIVE", "ON_DRIVE", "BIG_SHOT", "PULL", "HOOK_BOUNCE", "PULL_BOUNCE",
                  "LEG_GLANCE_BOUNCE", "SQUARE_CUT_BOUNCE", "LATE_CUT_BOUNCE"]


def body_point(x, y, z):
    """A scene point near the guard in the striker's own frame (+x towards the keeper, +z the off side)."""
    return (z - GUARD_Z, y, GUARD_X - x)


def collider(state):
    """The collider's centre and size in the striker's own frame."""
    _, _, x, y, z, h = STROKES[state]
    cx, _, cz = body_point(x, y, z)
    return (cx, max(y, h / 2), cz), (ALONG, h, ACROSS)
