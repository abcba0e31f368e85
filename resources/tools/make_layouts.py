#!/usr/bin/env python3
"""Generates the five editor layout files from resources/layouts/editor_pages.txt.

    make_layouts.py <editor_pages.txt> <output directory>

A parameter line may end in key=value settings, copied onto its EditorControl as they
stand, except "span=N": the control takes N grid columns (graphs are wider than a knob).
"-" in place of the parameter makes a control without one (a graph); "name=" names it
("_" in a name stands for a space). "page <title> style=list" lays that page out in list
columns whatever the type's other pages use; "effect <name> <file> style=list" does so for
the type's pages without a style of their own.
"insert <page number> <file>" puts a page written by hand in the file at that page number
of the generated ones, which move up by one from there.
"variant <name> <file>" adds a further variant of that name whose pages are written by hand
in the file, after the generated one (a window that shows its own page of a block's controls).
"""
import os
import re
import sys
from xml.sax.saxutils import quoteattr

APP_NAME = "Rigwright III"
DEVICE = '  <Device model="16" majorVersion="3" minorVersion="2"/>\n'

# The parameter grid of the LAYOUT_MIXER0 page: 11 columns of 85 px from x 305, two rows.
GRID_COLUMNS = 11
GRID_ROWS = 2
GRID_PAGE = GRID_COLUMNS * GRID_ROWS
# Types with more parameters than ten grid pages hold get denser list pages instead:
# columns of left-labelled controls (230 px wide, 26 high) inside the parameter field
# (x 300 to 1272, y 18 to 396), a column's pitch clear of the widest control.
LIST_COLUMNS = 4
LIST_ROWS = 10
LIST_PAGE = LIST_COLUMNS * LIST_ROWS
LIST_X, LIST_Y, LIST_DX, LIST_DY = 305, 28, 240, 36
MAX_PAGES = 10

AMP_FILES = [
    ("__amp_layout.xml", "Amp", None, "24"),
    ("__amp_layout_v24p00.xml", "Amp GTE 24 and LT 24.05", "24", "24,05"),
    ("__amp_layout_v24p05.xml", "Amp GTE 24.05 and LT 28.09", "24,05", "28,09"),
    ("__amp_layout_v28p09.xml", "Amp GTE 28.09", "28,09", None),
]

LIST_WORDS = ("TYPE", "MODE", "SOURCE", "SEL", "CONFIG", "MODEL", "ORDER", "TEMPO", "BANK", "SLOT",
              "KEY", "CHAN", "SCALE", "SHAPE", "SUBDIV", "LFOTYPE", "WINDOW")


class Effect:
    def __init__(self, name, file_kind, line):
        self.name = name
        self.file_kind = file_kind
        self.line = line
        self.pages = []  # [title or None, [(parameter, control type or None, settings)], style or None]
        self.pages_xml = None  # pages written by hand, copied in place of generated ones
        self.variants = []  # (name, pages written by hand) after the generated variant
        self.inserts = {}  # page number: a page written by hand among the generated ones
        self.style = None  # "grid" or "list" for every page without a style of its own

    def add(self, parameter, control_type, settings):
        if not self.pages:
            self.pages.append([None, [], None])
        self.pages[-1][1].append((parameter, control_type, settings))


def read_pages(path, name):
    with open(os.path.join(os.path.dirname(path), name), encoding="utf-8") as pages:
        return re.sub(r"<!--.*?-->\n", "", pages.read(), flags=re.S)


def read_table(path):
    effects = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            words = line.split()
            if words[0] == "effect":
                style = words.pop()[len("style="):] if words[-1].startswith("style=") else None
                if len(words) != 3 or words[2] not in ("block", "amp") or style not in (None, "grid", "list"):
                    sys.exit(f"{path}:{number}: expected 'effect <name> block|amp [style=grid|list]'")
                effects.append(Effect(words[1], words[2], number))
                effects[-1].style = style
            elif not effects:
                sys.exit(f"{path}:{number}: parameter before the first effect")
            elif words[0] == "page":
                style = None
                if words[-1].startswith("style="):
                    style = words.pop()[len("style="):]
                    if style not in ("grid", "list"):
                        sys.exit(f"{path}:{number}: style=grid or style=list")
                effects[-1].pages.append([" ".join(words[1:]), [], style])
            elif words[0] == "pages":
                if len(words) != 2:
                    sys.exit(f"{path}:{number}: expected 'pages <file>'")
                effects[-1].pages_xml = read_pages(path, words[1])
            elif words[0] == "insert":
                if len(words) != 3 or not words[1].isdigit():
                    sys.exit(f"{path}:{number}: expected 'insert <page number> <file>'")
                effects[-1].inserts[int(words[1])] = read_pages(path, words[2])
            elif words[0] == "variant":
                if len(words) < 3:
                    sys.exit(f"{path}:{number}: expected 'variant <name> <file>'")
                # The name may have spaces ("IR Capture"); the file is the last word.
                effects[-1].variants.append((" ".join(words[1:-1]), read_pages(path, words[-1])))
            else:
                control_type = words[1] if len(words) > 1 and "=" not in words[1] else None
                settings = {}
                for word in words[2 if control_type else 1:]:
                    key, sep, value = word.partition("=")
                    if not sep:
                        sys.exit(f"{path}:{number}: expected '<parameter> [control type] [key=value ...]'")
                    settings[key] = value.replace("_", " ") if key == "name" else value
                effects[-1].add(words[0], control_type, settings)
    return effects


def common_prefix(names):
    if not names:
        return ""
    prefix = os.path.commonprefix(names)
    cut = prefix.rfind("_")
    return prefix[: cut + 1] if cut >= 0 else ""


# The words run together in parameter names, so that a label reads as words ("WSLPF" is
# "Shaper High Cut", "CLIPTYPE2" "Clip Type 2"). Plain words are capitalised; the others
# are spelled out here.
PLAIN_WORDS = """
ACCIDENTALS ACCUMULATE AIR ALIGN ALPHA AMOUNT AMP ATTACK ATTEN AUTO BAL BALANCE BAND BANDS BANK BASE
BASS BEGIN BETA BIAS BIT BOOST BOTH BREAKUP BRIGHT BUFF BYPASS CAB CABINET CAP CAPTURE CENTER CHANGE
CHANNEL CHORD CLARITY CLIP CLOCK CLONE COARSE COLOR COMB COMPANDER COMPANSION COMPRESSION CONST CONTROL
COPY CORRECT CURVE CUSTOM CUT DAMPING DECAY DECONV DEFAULT DEFINITION DELAY DENSITY DEPTH DETECT DETUNE
DEVICE DIFFUSE DIFFUSION DIGITAL DIM DIODE DIRECTION DISABLED DISPERSION DIST DOWN DRIVE DRY DUB
DUCKING DUTY DYNAMICS EARLY EDIT EFFECT EFFECTS EMPHASIS ENABLE END ENGAGE EXCLUSIVE EXCURSION EXPORT
FADE FAT FEED FEEDBACK FILL FILTER FINE FLOOR FOCUS FORMANT FREEZE FUNCS FUNCTION GAIN GAP GATE GLIDE
GLOBAL GRID HALF HARDNESS HIGH HOLD HYSTERESIS IGNORE IMP IN INPUT INVERT KEY KILL KNEE LABEL LAMP
LAYOUT LEARN LENGTH LEVEL LIGHT LIMITS LINE LINES LOGO LOW MAIN MANUAL MAPPING MARK MASTER MATCH MAX
METER METHOD METRONOME MIC MID MIN MIX MODE MONITOR RELEASE MODEL MOTOR MUTE NAME NO NOISE NORM NOTE NOTES NUMBER OFF
OFFSET OFFSETS ON ONCE OPERATION ORDER OUT OUTPUT OVERSAMPLE PAD PAN PARAM PARAMS PEAK PER PHASE PICKER
PITCH PLATE PLAY POLARITY PRE PREDELAY PRESENCE PRESET PRESETS PROCESS PROMPT PROXIMITY PUSH QUALITY
QUANTIZE RANDOM RANGE RATE RATIO REALTIME RECORD RECOVERY REDUNDANT REF REMOTE REPEATS RESAMPLE RESET
RESOLUTION RESONANCE RET RETRIG REVERB REVERSE REVERT RING ROOM ROW RUN SAG SCALE SCENE SCREEN SEND
SENS SHAPE SHIFT SHIMMER SHOW SHUFFLE SIDECHAIN SIZE SLEW SLOPE SLOT SMOOTH SMOOTHING SOLO SOURCE SPACE
SPARE SPEED SPILL SPREAD SPRING SPRINGS STACK STAGES START STARTUP STEP STEPS STEREO STOP STYLE SUB
SUPPLY SUSTAIN SWITCH TAP TAPER TAPS TEMPERAMENT TEMPO TEST THRESHOLD THRU THUMP TIME TIMEOUT TIMER TONE
TONIC TRACK TRACKING TREBLE TRIM TRIODE TUBE TUNE TUNER TUNING TYPE UNDO USE USER VALUE VARIAC VERSION
VOICES WICKER WIDTH WINDOW XOVER ZERO ZOOM
""".split()
SPELLED = {
    "ADSR": "ADSR", "AES": "AES", "CC": "CC", "CS": "CS", "EQ": "EQ", "ID": "ID", "IR": "IR", "LCD": "LCD",
    "LFO": "LFO", "MIDI": "MIDI", "PC": "PC", "RMS": "RMS", "SVF": "SVF", "SYSEX": "SysEx", "USB": "USB",
    "VCO": "VCO", "VCR": "VCR", "VCC": "VCC", "VU": "VU", "HF": "HF", "LF": "LF", "MV": "MV", "NFB": "NFB",
    "Q": "Q", "BQ": "Biquad", "HPF": "Low Cut", "LPF": "High Cut", "HICUT": "High Cut", "LOCUT": "Low Cut",
    "HIGHCUT": "High Cut", "LOWCUT": "Low Cut", "HI": "High", "LO": "Low", "HP": "High Pass", "LP": "Low Pass",
    "FDBK": "Feedback", "FBK": "Feedback", "FB": "Feedback", "MSTR": "Master", "LVL": "Level",
    "SPKR": "Speaker", "XF": "Xformer", "XFADE": "Crossfade", "WS": "Shaper", "PA": "Power Amp", "DLY": "Delay",
    "DTN": "Detune", "SEL": "Select", "SELECT": "Select", "CFG": "Config", "CONFIG": "Config", "BYP": "Bypass",
    "PRES": "Presence", "FLT": "Filter", "FREQ": "Freq", "MOD": "Mod", "DISP": "Display", "DISPLAY": "Display",
    "EMPH": "Emphasis", "ENV": "Envelope", "DIFF": "Diffusion", "COMP": "Comp", "CTRL": "Control",
    "CUR": "Current", "DYN": "Dynamic", "MON": "Monitor", "THRESH": "Threshold", "NUM": "Num", "PT": "Point",
    "POS": "Position", "POSITION": "Position", "PEDL": "Pedal", "RCV": "Receive", "PROX": "Proximity",
    "SAT": "Saturation", "SUBDIV": "Subdivision", "MSG": "Message", "NOTIF": "Notification", "PROG": "Program",
    "INTENS": "Intensity", "RES": "Resonance", "TREM": "Tremolo", "ARP": "Arpeggiator", "PWR": "Power",
    "FWD": "Forward", "MULT": "Multiplier", "QTY": "Quantity", "SPRK": "Spark", "DCR": "DCR", "EX": "Ex",
    "REC": "Rec", "MET": "Metronome", "UCTRL": "User Control", "DETMON": "Detector Monitor",
    "FUNC": "Function", "LOC": "Location", "SEQ": "Sequencer", "VAL": "Value", "CHAN": "Channel", "FS": "FS", "USETUNEOFFSETS": "Use Tune Offsets", "OUTEP": "Output EP",
}
VOCABULARY = {word: word.capitalize() for word in PLAIN_WORDS}
VOCABULARY.update(SPELLED)
LONGEST_WORD = max(len(word) for word in VOCABULARY)


def split_run(run):
    """The fewest words that spell a run of letters; letters no word covers stay a word of their own."""
    best = [(0, [])] + [None] * len(run)
    for end in range(1, len(run) + 1):
        for start in range(max(0, end - LONGEST_WORD), end):
            piece = run[start:end]
            if best[start] is None:
                continue
            if piece in VOCABULARY:
                cost, words = best[start][0] + 1, best[start][1] + [VOCABULARY[piece]]
            elif end - start == 1:
                words = list(best[start][1])
                if words and words[-1].startswith("~"):
                    words[-1] += piece
                else:
                    words.append("~" + piece)
                cost = best[start][0] + 10
            else:
                continue
            if best[end] is None or cost < best[end][0]:
                best[end] = (cost, words)
    return [w[1:].capitalize() if w.startswith("~") else w for w in best[len(run)][1]]


def label(parameter, prefix):
    words = parameter[len(prefix):].split("_") if parameter.startswith(prefix) else parameter.split("_")
    # "..._BEGIN" names the first of a run of parameters; the label names the run.
    if len(words) > 1 and words[-1] == "BEGIN":
        words = words[:-1]
    out = []
    for word in words:
        for run in re.findall(r"[A-Z]+|[0-9]+|[^A-Z0-9]+", word.upper()):
            for piece in [run] if not run[0].isalpha() else split_run(run):
                if not out or out[-1] != piece:
                    out.append(piece)
    return " ".join(out) or parameter


def page_title(parameters, prefix, index, taken):
    """An untitled page is named after the first word most of its labels share; the first is "Main"."""
    if index == 0:
        return "Main"
    counts = {}
    for row in parameters:
        for entry in (row if isinstance(row, list) else [row]):
            parameter, settings = (entry[0][0], entry[0][2]) if isinstance(entry[0], tuple) else (entry[0], entry[2])
            if parameter == "-":
                continue
            first = settings.get("name", label(parameter, prefix)).split(" ")[0]
            if len(first) > 1 and not first.isdigit():
                counts[first] = counts.get(first, 0) + 1
    title = max(counts, key=lambda w: counts[w]) if counts else "More"
    number, base = 2, title
    while title in taken:
        title = f"{base} {number}"
        number += 1
    return title


def read_switch_rule(path):
    """The endings, the excluded endings and the names of switched parameters, from the
    rule file the emulator builds in as well."""
    rule = {"end": [], "not": [], "name": []}
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            words = raw.split()
            if not words or words[0].startswith("#"):
                continue
            if len(words) != 2 or words[0] not in rule:
                sys.exit(f"{path}:{number}: expected 'end|not|name <word>'")
            rule[words[0]].append(words[1])
    return tuple(rule["end"]), tuple(rule["not"]), frozenset(rule["name"])


SWITCH_ENDS, SWITCH_NOT_ENDS, SWITCH_NAMES = read_switch_rule(
    os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "layouts", "switch_names.txt"))


def is_switch(parameter):
    if parameter in SWITCH_NAMES:
        return True
    return parameter.endswith(SWITCH_ENDS) and not parameter.endswith(SWITCH_NOT_ENDS)


def is_list_kind(parameter, prefix):
    # "CHANGE" is no channel.
    rest = parameter[len(prefix):].replace("CHANGE", "")
    return any(word in rest for word in LIST_WORDS)


def grid_type(parameter, prefix):
    if is_switch(parameter):
        return "toggle"
    return "dropdown1" if is_list_kind(parameter, prefix) else "knob"


def list_type(parameter, prefix):
    return "dropdownLeftLabel" if is_switch(parameter) or is_list_kind(parameter, prefix) else "readoutLeftLabel"


def span_of(settings):
    return int(settings.get("span", "1"))


def control(parameter, control_type, settings, prefix, indent, position=None, column=None):
    settings = dict(settings)
    settings.pop("span", None)
    name = settings.pop("name", "" if parameter == "-" else label(parameter, prefix))
    out = f"{indent}<EditorControl name={quoteattr(name)} type={quoteattr(control_type)}"
    if parameter != "-":
        out += f" parameterName={quoteattr(parameter)}"
    if position:
        out += f' positionExact="{position[0]},{position[1]}"'
    if column is not None:
        out += f' col="{column}"'
    for key, value in settings.items():
        out += f" {key}={quoteattr(value)}"
    return out + "/>\n"


def grid_rows(parameters):
    """Rows of (entry, column); a row is full at GRID_COLUMNS columns."""
    rows, row, column = [], [], 0
    for entry in parameters:
        span = span_of(entry[2])
        if row and column + span > GRID_COLUMNS:
            rows.append(row)
            row, column = [], 0
        row.append((entry, column))
        column += span
    if row:
        rows.append(row)
    return rows


def split_pages(effect):
    """Pages as (title, parameters, style), filling untitled pages by the page size."""
    count = sum(span_of(settings) for _, p, own in effect.pages if own is None for _, _, settings in p)
    common = effect.style or ("grid" if count <= GRID_PAGE * MAX_PAGES else "list")
    pages = []
    for title, parameters, own in effect.pages or [[None, [], None]]:
        style = own or common
        if style == "grid":
            rows = grid_rows(parameters)
            for start in range(0, max(len(rows), 1), GRID_ROWS):
                pages.append((title, rows[start:start + GRID_ROWS], style))
        else:
            for start in range(0, max(len(parameters), 1), LIST_PAGE):
                pages.append((title, parameters[start:start + LIST_PAGE], style))
    if len(pages) > MAX_PAGES:
        sys.exit(f"editor_pages.txt:{effect.line}: {effect.name} needs {len(pages)} pages, "
                 f"the editor shows {MAX_PAGES}")
    return pages


def page_xml(effect, prefix, index, title, parameters, style, taken):
    title = title or page_title(parameters, prefix, index, taken)
    taken.add(title)
    out = f'          <Page name={quoteattr(title)} pageNum="{index}" layout="LAYOUT_MIXER0">\n'
    if not parameters:
        out += ('          <EditorControl name="No parameters to edit" type="sectionLabel" '
                'sectionLabel_col_count="4"/>\n')
    elif style == "grid":
        out += "          <Parameters>\n"
        for row in parameters:
            out += "            <Row>\n"
            spanned = False
            for (parameter, control_type, settings), column in row:
                # After a wide control the next ones name their column; the reader
                # counts columns one by one.
                out += control(parameter, control_type or grid_type(parameter, prefix), settings, prefix,
                               "              ", column=column if spanned else None)
                spanned = spanned or span_of(settings) > 1
            out += "            </Row>\n"
        out += "          </Parameters>\n"
    else:
        out += "          <Parameters>\n"
        for column in range(LIST_COLUMNS):
            chunk = parameters[column * LIST_ROWS:(column + 1) * LIST_ROWS]
            if not chunk:
                break
            # The editor builds a page's control lists, so list columns are rows of
            # exactly placed controls rather than tables.
            out += "            <Row>\n"
            for row, (parameter, control_type, settings) in enumerate(chunk):
                position = (LIST_X + column * LIST_DX, LIST_Y + row * LIST_DY)
                out += control(parameter, control_type or list_type(parameter, prefix), settings, prefix,
                               "              ", position)
            out += "            </Row>\n"
        out += "          </Parameters>\n"
    return out + "          </Page>\n"


def layout_xml(effect, variant, gtet, lt):
    # Controls of another block (effectName) keep their own names out of the type's prefix.
    prefix = common_prefix([p for _, params, _ in effect.pages for p, _, settings in params
                            if p != "-" and "effectName" not in settings])
    gates = (f" version_gtet={quoteattr(gtet)}" if gtet else "") + (f" version_lt={quoteattr(lt)}" if lt else "")
    out = f"    <EditorControls name={quoteattr(effect.name)}>\n      <EffectVariants>\n"
    out += f"        <EffectVariant name={quoteattr(variant)}{gates}>\n"
    if effect.pages_xml is not None:
        out += effect.pages_xml
    else:
        taken = set()
        index = 0
        for title, parameters, style in split_pages(effect):
            while index in effect.inserts:
                out += effect.inserts[index]
                index += 1
            out += page_xml(effect, prefix, index, title, parameters, style, taken)
            index += 1
        for number in sorted(n for n in effect.inserts if n >= index):
            out += effect.inserts[number]
    out += "        </EffectVariant>\n"
    for name, pages in effect.variants:
        out += f"        <EffectVariant name={quoteattr(name)}>\n{pages}        </EffectVariant>\n"
    out += "      </EffectVariants>\n    </EditorControls>\n"
    return out


def document(body):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<!-- Generated by make_layouts.py from editor_pages.txt. -->\n'
            f'<CONFIG name={quoteattr(APP_NAME)} version="1" revision="1">\n{DEVICE}'
            f"  <EffectLayouts>\n{body}  </EffectLayouts>\n</CONFIG>\n")


def write_if_changed(path, text):
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    effects = read_table(sys.argv[1])
    os.makedirs(sys.argv[2], exist_ok=True)

    block = "".join(layout_xml(e, "Default", None, None) for e in effects if e.file_kind == "block")
    write_if_changed(os.path.join(sys.argv[2], "__block_layout.xml"), document(block))

    amps = [e for e in effects if e.file_kind == "amp"]
    for file_name, variant, gtet, lt in AMP_FILES:
        body = "".join(layout_xml(e, variant, gtet, lt) for e in amps)
        write_if_changed(os.path.join(sys.argv[2], file_name), document(body))


if __name__ == "__main__":
    main()
