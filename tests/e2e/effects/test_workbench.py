"""VorteloFx.exe, the picture-effects workbench, through its menus and the real common dialogs:
opening each picture format into the bound box, the refusals with their messages, saving as
a bitmap file under the names the class makes, the fill colour (the box's back colour until
one is picked in the colour dialog, and shown on the Effects menu), and Undo and Reset after
an open."""
import numpy as np
import pytest
from PIL import Image

from harness import wait_until
from harness.fx import rotate, run_member
from workbench_session import BACK_COLOUR, DATA, View, Workbench, colour_number, picture

LOAD_ERROR = ("Error loading picture file", "error")
SAVE_ERROR = ("Error saving picture file", "error")


def icon_view(size, name):
    """An icon or cursor: its 32 x 32 pixels, the top-left quarter transparent."""
    pixels = np.asarray(Image.open(DATA / "sample.bmp").convert("RGB"))[:32, :32].copy()
    pixels[:16, :16] = BACK_COLOUR
    return View.of(size, pixels)


def metafile_view(size, name):
    """The metafile's red and blue halves; the edges of its rectangles are left unchecked."""
    pixels = np.zeros((32, 48, 3), np.uint8)
    pixels[:, :24] = (255, 0, 0)
    pixels[:, 24:] = (0, 0, 255)
    mask = np.zeros((32, 48), bool)
    mask[2:-2, 2:22] = mask[2:-2, 26:-2] = True
    view = View.of(size, pixels, mask)
    view.mask[:34, :50] &= np.pad(mask, ((0, 2), (0, 2)))  # around the picture: back colour, edges aside
    return view


FORMATS = {
    "sample.bmp": lambda size, name: View.of(size, picture(name)),
    "sample.gif": lambda size, name: View.of(size, picture(name)),
    # Wine's decoder and Pillow's round the inverse transform their own ways.
    "sample.jpg": lambda size, name: View.of(size, picture(name), tolerance=6),
    "sample.wmf": metafile_view,
    "sample.ico": icon_view,
    "sample.cur": icon_view,
}


def folder_names(workbench):
    """The files in the workbench's folder besides its own output."""
    return {p.name for p in workbench.folder.iterdir()} - {"VorteloFx.stdout", "VorteloFx.stderr"}


@pytest.fixture
def workbench(machine):
    bench = Workbench(machine)
    yield bench
    bench.program.end()


@pytest.mark.parametrize("name", FORMATS)
def test_open_shows_each_format_in_the_top_left_corner_of_the_box(workbench, name):
    workbench.open(DATA / name)
    workbench.wait_view(FORMATS[name](workbench.size, name), what=name)


@pytest.mark.parametrize("dialog", ["open", "save"])
def test_a_cancelled_file_dialog_changes_nothing(workbench, dialog):
    before = workbench.shown()
    getattr(workbench, dialog)(None)
    workbench.wait_view(View(before), what="the starting picture")
    assert folder_names(workbench) == set(), "nothing is written"
    assert workbench.x11.windows(caption="VorteloFx") == [workbench.window], "no message follows"


def test_exit_ends_the_workbench(workbench, machine):
    workbench.close()
    assert machine.leftovers() == []


@pytest.mark.parametrize("name", ["not_a_picture.bmp", "truncated.bmp", "empty.bmp", "vanished.bmp"])
def test_open_of_what_is_no_picture_says_so_and_keeps_the_picture(workbench, name):
    # vanished.bmp is not there: the dialog with no flags takes the name, the load cannot.
    before = View(workbench.shown())
    workbench.open(DATA / name)
    assert workbench.message() == LOAD_ERROR
    workbench.wait_view(before, what="the picture it showed before")
    # The buffers are as they were: going back to the picture as bound shows it too.
    workbench.reset()
    workbench.wait_view(before, what="the picture it showed before, after Reset")


@pytest.mark.parametrize("typed, written", [("photo", "photo.bmp"), ("photo.BMP", "photo.BMP"),
                                            ("photo.jpg", "photo.jpg.bmp")])
def test_save_writes_a_bitmap_file_of_what_the_box_shows(workbench, typed, written):
    workbench.open(DATA / "sample.gif")
    shown = workbench.wait_view(View.of(workbench.size, picture("sample.gif")))
    workbench.save(workbench.folder / typed)
    path = workbench.folder / written
    wait_until(path.is_file, 5, lambda: f"{written} to be written; the folder holds {folder_names(workbench)}")
    with Image.open(path) as saved:
        assert saved.format == "BMP"
        pixels = np.asarray(saved.convert("RGB"))
    assert pixels.shape == shown.shape and (pixels == shown).all(), "the file holds other pixels than the box shows"
    assert folder_names(workbench) == {written}, "the save leaves nothing else behind"


def test_save_into_a_folder_that_cannot_be_written_says_so(workbench):
    workbench.save("Z:\\proc\\photo")
    assert workbench.message() == SAVE_ERROR
    assert workbench.program.exit_code() is None


def test_undo_and_reset_after_an_open_show_the_new_picture(workbench):
    workbench.open(DATA / "sample.bmp")
    loaded = workbench.wait_view(View.of(workbench.size, picture("sample.bmp")), what="sample.bmp")
    # The rotation turns the whole box about its middle; uncovered corners take the back colour.
    turned = rotate(loaded, 30, anti_alias=True, colour=colour_number(BACK_COLOUR))
    workbench.rotate(30)
    workbench.wait_view(View(turned), what="the picture turned by 30 degrees")
    workbench.undo()
    workbench.wait_view(View(loaded), what="sample.bmp again after Undo")
    workbench.rotate(30)
    workbench.wait_view(View(turned), what="the picture turned again")
    workbench.reset()
    workbench.wait_view(View(loaded), what="sample.bmp again after Reset")


@pytest.mark.parametrize("command_key, title, answers, member_words", [
    pytest.param("p", "Palette effect", (11, 1), ("pal", "--op", 11, "--amount", 1), id="palette-invert"),
    pytest.param("i", "Incremental palette effect", (6, 40), ("incpal", "--op", 6, "--amount", 40),
                 id="incremental-brighten"),
    pytest.param("x", "Pixel effect", (4, 1), ("pixel", "--op", 4, "--color", colour_number(BACK_COLOUR)),
                 id="pixel-emboss"),
    pytest.param("m", "Magnify", (20, 1), ("magnify", "--factor", 2, "--aa", "--color", colour_number(BACK_COLOUR)),
                 id="magnify-twice"),
])
def test_an_effect_changes_the_picture_as_the_engine_does(workbench, command_key, title, answers, member_words):
    workbench.open(DATA / "sample.bmp")
    loaded = workbench.wait_view(View.of(workbench.size, picture("sample.bmp")), what="sample.bmp")
    workbench.apply(command_key, title, *answers)
    member, *options = member_words
    expected = run_member(member, loaded, *options)
    workbench.wait_view(View(expected), what=f"sample.bmp after vortelo-fx {' '.join(map(str, member_words))}")


@pytest.mark.parametrize("chosen", [None, (200, 30, 90)], ids=["before-any-pick", "picked"])
def test_a_colour_key_effect_draws_with_the_fill_colour(workbench, chosen):
    """Until a colour is picked, the fill colour is the box's back colour."""
    if chosen:
        workbench.pick_colour(chosen)
    workbench.open(DATA / "sample.bmp")
    loaded = workbench.wait_view(View.of(workbench.size, picture("sample.bmp")), what="sample.bmp")
    workbench.apply("c", "Colour key effect", 1, 8)
    colour = chosen or BACK_COLOUR
    expected = run_member("colorx", loaded, "--op", 1, "--color", colour_number(colour), "--amount", 8)
    workbench.wait_view(View(expected), what=f"sample.bmp with horizontal lines in {colour}")


def test_the_effects_menu_shows_the_fill_colour(workbench):
    workbench.wait_fill_swatch(BACK_COLOUR)
    chosen = (17, 203, 89)
    workbench.pick_colour(chosen)
    workbench.wait_fill_swatch(chosen)


def test_the_fill_colour_comes_from_the_colour_dialog(workbench):
    chosen = (17, 203, 89)
    # Taken before the colour dialog opens: right after it closes the screen may still show
    # some of it over the box. Picking a colour changes nothing in the box.
    loaded = workbench.shown()
    workbench.pick_colour(chosen)
    workbench.wait_view(View(loaded), what="the starting picture once the colour dialog has gone")
    workbench.rotate(45, anti_alias=False)
    workbench.wait_view(View(rotate(loaded, 45, colour=colour_number(chosen))),
                        what="the starting picture turned with the chosen fill colour")


@pytest.mark.parametrize("outer_size", [(500, 400), (800, 600)], ids=["smaller", "larger"])
def test_the_box_fills_the_window_as_it_is_resized_and_binds_its_new_size(workbench, outer_size):
    before = workbench.shown()
    workbench.resize(*outer_size)
    # What fits stays; new area takes the back colour.
    kept = View.of(workbench.size, before)
    workbench.wait_view(kept, what="the starting picture in the resized box")
    # Opening binds the box again, at its new size: the turn is about the new middle.
    workbench.open(DATA / "sample.gif")
    loaded = workbench.wait_view(View.of(workbench.size, picture("sample.gif")), what="sample.gif")
    workbench.rotate(-20, anti_alias=False)
    workbench.wait_view(View(rotate(loaded, -20, colour=colour_number(BACK_COLOUR))),
                        what="sample.gif turned about the resized box's middle")


@pytest.mark.parametrize("typed", ["abc", "400", "12.5", "1e9"])
def test_an_angle_that_is_no_whole_number_in_range_is_refused(workbench, typed):
    before = View(workbench.shown())
    workbench.command("c", "r")
    prompt = workbench.wait_window("Rotate")
    workbench.x11.type_text(typed)
    workbench.x11.key("Return")
    workbench.wait_gone(prompt)
    report = workbench.machine.helper_output("message_box_report", "Rotate").splitlines()
    assert report == ["Enter a whole number from -360 to 360.", "information"]
    workbench.wait_view(before, what="the picture as it was")
    assert workbench.x11.windows(caption="Rotate") == [], "no further prompt follows a refused number"
