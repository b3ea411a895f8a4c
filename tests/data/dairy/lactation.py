#!/usr/bin/env python3
"""The lactation of one mob of Friesian cows, computed apart from the program's C++ code.

This is a second implementation, in Python and in double precision, of what a dairy mob's herd
run does to a mob of mixed-age cows opening in calf: the cohort herd (cells drawn from a normal
live-weight and condition distribution, the carried mating laid on them day by day, a monthly
smoothing), the step periods of the run (one day while the herd's lactation day at a month's
start is 60 or less, else the four-day time step, each step inside its ten-day third; the
month's opening and closing events change no step, since a closing takes the state at the end
of its third without cutting the step it falls in), the dry cows' direct computation and the
twice-a-day cows' cow model solved by false position for the ME of their diet, and each step's
gains taken back into the cells.

It writes lactation.txt beside itself, which tests/dairy/LactationTest.cpp pins. The mob and
its two diets below must be those the test builds. Run it again only on purpose, after a
change of the model's rules:   python3 tests/data/dairy/lactation.py
"""

import datetime
import math
import os
import struct

# ---------------------------------------------------------------------------------------------
# The mob, as the test builds it.

RUN_START = datetime.date(2020, 6, 1)
RUN_END = datetime.date(2021, 5, 31)
COWS = 240
OPENING_LWT = 500.0
OPENING_LWT_CV = 0.1
OPENING_BCS = 5.0
OPENING_BCS_CV = 0.1
PSC = datetime.date(2020, 7, 20)  # planned start of calving of the mating carried in
# Cows calving a day in each of the six weeks from the planned start of calving.
CALVINGS_PER_DAY_BY_WEEK = [8, 8, 6, 4, 2, 2]
BV_MILK, BV_FAT, BV_PROTEIN, BV_BCS, BV_LWT = 500.0, 25.0, 20.0, 0.1, 20.0
AGE = 4.0  # a mixed-age mob
LATITUDE = 38.0  # Waikato
TERRAIN_FACTOR = 1.0  # flat

# name: (pasture ME density, lactating pasture DM offered, dry pasture DM offered, kg/cow/day)
DIETS = {
    "adlib": (11.0, 25.0, 10.0),
    "restricted": (10.0, 14.0, 8.0),
}

# Cow-model settings at their defaults.
BCS_MIN_LWT = 350.0
MIN_BWG = -0.5
MIN_BCS = 3.5
AUT_BCS = 0.5
AUT_YLD = -20.0
A0_COEFF = 2e10
SOLVER_PRECISION = 1.0
MIN_ALLOW = 0.1
MAX_ALLOW = 1000.0
TARGET_BIN_COUNT = 30
TIMESTEP_DAYS = 4
PRE_GRAZE_MASS = 2500.0
GESTATION = 279

# Base loss of milk solids to heat by month, g/cow/day, of Waikato Friesians; with no increase
# of the maximum temperature the loss per degree takes no part.
HEAT_STRESS_BASE = [60, 75, 44, 8, 0, 0, 0, 0, 0, 0, 3, 21]


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def round_even(x):
    return int(round(x))  # Python rounds halves to even


def day_number(day):
    return (day - datetime.date(1899, 12, 30)).days


def from_day_number(n):
    return datetime.date(1899, 12, 30) + datetime.timedelta(days=n)


# ---------------------------------------------------------------------------------------------
# The process-wide random generator.


class Random:
    seed = 0

    @classmethod
    def next(cls):
        cls.seed = (cls.seed * 134775813 + 1) & 0xFFFFFFFF
        return cls.seed

    @classmethod
    def real(cls):
        return cls.next() / 4294967296.0

    @classmethod
    def below(cls, n):
        return (cls.next() * n) >> 32


# ---------------------------------------------------------------------------------------------
# Cohort herd.

CONCEPTUS_PCT = [int((math.exp(0.0124 * d) * 0.06 - 0.06) * 100) for d in range(280)]


def conceptus_wt(preg_day, birth_wt):
    if preg_day < 0 or preg_day > 279:
        return 0.0
    return birth_wt * CONCEPTUS_PCT[preg_day] / 100


class Cell:
    def __init__(self):
        self.number = 0
        self.bwt = 200.0
        self.bcs = 5.0
        self.calving = 0  # calving day, 0 for none; the mating day is 279 days before it
        self.rnd = Random.below(2147483647)

    def copy_from(self, other):
        self.number, self.bwt, self.bcs = other.number, other.bwt, other.bcs
        self.calving, self.rnd = other.calving, other.rnd

    def lactating(self, day):
        return self.calving > 0 and day >= self.calving

    def pregnant(self, day):
        return self.calving > 0 and self.calving - GESTATION <= day < self.calving

    def lact_day(self, day):
        return day - self.calving if self.lactating(day) else 0

    def preg_day(self, day):
        return day - (self.calving - GESTATION) if self.pregnant(day) else 0


class Herd:
    def __init__(self, birth_wt):
        self.cells = []
        self.day = 0
        self.birth_wt = birth_wt

    def add(self):
        cell = Cell()
        self.cells.append(cell)
        return cell

    def preg_wt(self, cell):
        return conceptus_wt(cell.preg_day(self.day), self.birth_wt)

    def lwt(self, cell):
        return cell.bwt + self.preg_wt(cell)

    @staticmethod
    def in_state(cell, day, state):
        if state == "all":
            return True
        if state == "dry":
            return not cell.lactating(day)
        return cell.lactating(day)  # "tad": nobody is milked once a day

    def stats(self, state):
        """The day's sums of a state, as means per head."""
        d = self.day
        n = lact = preg = 0
        bwt = bcs = pwt = lday = pday = 0.0
        for c in self.cells:
            if not self.in_state(c, d, state):
                continue
            n += c.number
            bwt += c.number * c.bwt
            bcs += c.number * c.bcs
            if c.pregnant(d):
                preg += c.number
                pday += c.number * c.preg_day(d)
                pwt += c.number * self.preg_wt(c)
            if c.lactating(d):
                lact += c.number
                lday += c.number * c.lact_day(d)
        return {
            "number": n,
            "bwt": bwt / n if n > 0 else 0.0,
            "bcs": bcs / n if n > 0 else 0.0,
            "pregwt": pwt / n if n > 0 else 0.0,
            "pregnum": preg,
            "pregday": pday / preg if preg > 0 else 0.0,
            "lactnum": lact,
            "lactday": lday / lact if lact > 0 else 0.0,
        }

    def lwt_mean(self, state):
        s = self.stats(state)
        return s["bwt"] + s["pregwt"]

    def shift_lwt(self, state, target):
        diff = target - self.lwt_mean(state)
        if diff != 0:
            for c in self.cells:
                if self.in_state(c, self.day, state):
                    c.bwt += diff

    def shift_bcs(self, state, target):
        diff = target - self.stats(state)["bcs"]
        if diff != 0:
            for c in self.cells:
                if self.in_state(c, self.day, state):
                    c.bcs += diff

    def colostrum_number(self, state):
        return sum(c.number for c in self.cells
                   if self.in_state(c, self.day, state) and c.lactating(self.day)
                   and c.lact_day(self.day) < 4)

    def highest_lact_day(self):
        return max([c.lact_day(self.day) for c in self.cells if c.number > 0] + [0])

    def set_normal(self, lwt_mean, lwt_cv, bcs_mean, bcs_cv, count):
        self.cells = []
        lwt_cv = max(min(lwt_cv, 1.0), 0.01)
        bcs_cv = max(min(bcs_cv, 1.0), 0.01)
        saved = Random.seed
        Random.seed = 31101963
        per_cell = f32(count / TARGET_BIN_COUNT)
        carry = 0.0
        total = 0
        while total < count:
            while True:
                x = f32(2 * Random.real() - 1)
                y = f32(2 * Random.real() - 1)
                s = f32(x * x + y * y)
                if 0 < s < 1:
                    break
            f = f32(math.sqrt(-2 * math.log(s) / s))
            d, e = f32(x * f), f32(y * f)
            o = 0.63 * d + math.sqrt(1 - 0.63 * 0.63) * e
            cell = self.add()
            cell.bwt = lwt_mean + d * lwt_mean * lwt_cv
            cell.bcs = bcs_mean + o * bcs_mean * bcs_cv
            k = int(math.floor(f32(per_cell + carry)))
            cell.number = k if total + k <= count else count - total
            carry = f32(f32(per_cell + carry) - k)
            total += cell.number
        self.shift_lwt("all", lwt_mean)
        self.shift_bcs("all", bcs_mean)
        Random.seed = saved

    def split(self, index, n):
        """The cell at index keeps n animals; the rest go to a copy inserted after it."""
        cell = self.cells[index]
        rest = Cell()
        rest.copy_from(cell)
        rest.number = cell.number - n
        cell.number = n
        self.cells.insert(index + 1, rest)

    def apply_mating(self, mating_day, psc, numbers):
        """Lays the spread's calvings (numbers by day from the planned start) on the cells."""
        self.cells.sort(key=lambda c: (c.calving, c.rnd))
        cursor = 0
        for offset, wanted in enumerate(numbers):
            calving = psc + offset
            n = wanted
            while n > 0 and cursor < len(self.cells):
                cell = self.cells[cursor]
                if cell.pregnant(calving) or (cell.calving and cell.calving - GESTATION >= mating_day):
                    cursor += 1
                    continue
                if n < cell.number:
                    self.split(cursor, n)
                cell.calving = calving
                n -= cell.number
                cursor += 1
        self.cells.sort(key=lambda c: (c.calving if c.calving else 999999, c.rnd))

    def smooth(self):
        lwt = self.lwt_mean("all")
        bcs = self.stats("all")["bcs"]
        saved = Random.seed
        Random.seed = self.day
        for c in self.cells:
            u1 = Random.real()
            u2 = Random.real()
            z = math.sqrt(-2 * math.log(u1)) * math.cos(2 * math.pi * u2) if u1 > 0 else 0.0
            if Random.real() > 0.5:
                z -= 1
            c.bwt += 5 * z
            c.bcs += 0.05 * z
        self.shift_lwt("all", lwt)
        self.shift_bcs("all", bcs)
        Random.seed = saved


def spread_numbers():
    """Whole cows of each day of the spread: each day's calving % of the cows mated, carried
    into whole numbers."""
    numbers, carry = [], 0.0
    for week in CALVINGS_PER_DAY_BY_WEEK:
        calving_pct = week * 100.0 / COWS
        for _ in range(7):
            value = carry + COWS * calving_pct / 100
            numbers.append(round_even(value))
            carry = value - numbers[-1]
    return numbers


# ---------------------------------------------------------------------------------------------
# Cow model, for one average cow of a group over one step.


def unit_wt(w):
    return 0.0658 * max(w, BCS_MIN_LWT)


def lipid_fraction(s):
    return (1.7541 * s - 1.1043) / 100


def score_of(lipid):
    return (100 * lipid + 1.1043) / 1.7541


def day_length(doy):
    theta = 0.2163108 + 2 * math.atan(0.9671396 * math.tan(0.0086 * (doy - 186)))
    delta = math.asin(0.39795 * math.cos(theta))
    lam = -LATITUDE * math.pi / 180
    return 24 - (24 / math.pi) * math.acos(
        math.sin(lam) * math.sin(delta) / (math.cos(lam) * math.cos(delta)))


def pre_calving_day_length(doy, lact_day):
    day = doy - lact_day - 21
    while day < 1:
        day += 365
    return day_length(day)


class Cow:
    """One cow-model record with a diet of pasture only."""

    def __init__(self):
        self.lactating = False
        self.herd_size = 0
        self.year = self.month = self.day1 = self.doy = 0
        self.number_tot = self.number_col = 0
        self.open_lwt = self.open_bcs = self.open_preg_wt = self.preg_pct = 0.0
        self.me_preg = 0.0
        self.lact_day = self.highest_lact_day = 0
        self.lact_length = 0
        self.target_me = 0.0
        self.past_allow = 0.0
        self.md = 10.8
        self.past_input = 0.0  # pasture DM eaten as offered
        self.past_dm = 0.0  # pasture DM eaten as the model has it
        self.me_lact = self.me_grow = self.me_bcs = 0.0
        self.bcsg = self.bwg1 = self.bwg2 = self.kg = 0.0
        self.yield_milk = self.yield_fat = self.yield_protein = 0.0
        self.me_raw_total = 0.0
        self.es = 0.0

    def copy(self):
        other = Cow()
        other.__dict__.update(self.__dict__)
        return other

    # Diet.
    def ndf_pct(self):
        return 87.45 - 3.85 * self.md

    def diet_md(self):
        return self.md if self.past_dm > 0 else 11.0

    def diet_me(self):
        return self.past_dm * self.md

    def pot_intake(self):
        max_ndf = 1.9 * (1.01 - (0.365 * math.exp(-0.05 * self.lact_day)
                                 + 0.00075 * self.lact_day)) / 100 * self.open_lwt
        ndf = self.ndf_pct()
        if ndf == 0:
            return 0.0
        return max_ndf / (ndf / 100) + (BV_PROTEIN - 30 + 20.3) * 0.0174

    def scale_diet_me_to(self, x):
        self.past_dm += (x - self.diet_me()) / self.md
        if self.past_dm < 0:
            self.past_dm = 0.0

    def limit_pasture_intake(self):
        for _ in range(11):
            before = self.past_dm
            pot = self.pot_intake()
            if self.past_dm > pot:
                self.past_dm = max(0.0, self.past_dm - (self.past_dm - pot))
            if abs(self.past_dm - before) < 0.1:
                break

    def limit_intake(self):
        pot = self.pot_intake()
        if self.past_dm > pot and self.past_dm > 0.0000001 and pot / self.past_dm >= 0:
            self.past_dm *= pot / self.past_dm

    def set_diet_me_to(self, x):
        self.scale_diet_me_to(x)
        if self.lactating:
            self.scale_diet_me_to(x)  # no concentrates to limit
        self.limit_pasture_intake()
        self.limit_intake()

    # Derived quantities.
    def est_mature_wt(self):
        return BV_LWT + 504.2

    def open_body_wt(self):
        return self.open_lwt - self.open_preg_wt

    def open_adj_lwt(self):
        return self.open_lwt - (self.open_bcs - 5) * unit_wt(self.open_lwt)

    def feed_supply_past(self):
        if self.past_allow <= 0:
            return 0.0
        return max(0.0, 3.94 * math.log(self.past_allow))

    def feed_supply_past_adj(self):
        fsp = self.feed_supply_past()
        if fsp <= 0:
            return 0.0
        md, ndf = self.md, self.ndf_pct()
        if md > 12 or ndf < 40:
            value = fsp - TERRAIN_FACTOR + 1
        else:
            value = fsp + 3 * (md - 12) - TERRAIN_FACTOR - 0.13 * (ndf - 40) + 1
        return max(0.0, value)

    def heat_stress_ms(self):
        return HEAT_STRESS_BASE[self.month - 1] / 1000

    def me_main(self):
        md = self.diet_md()
        h = y = 0.0
        if self.lactating:
            s = (BV_PROTEIN + BV_FAT + 340.6) * 100 / (BV_MILK + 4064)
            n = 0.3255 * s + 0.782
            m = min(n / (0.02 * md + 0.4), 6.0)
            e = m / (s / 100) if s > 0 else 0.0
            h = self.heat_stress_ms() * e
            y = BV_MILK + 4064
        age = min(round_even(AGE), 6)
        p = PRE_GRAZE_MASS / 1000
        dig = (self.md + 0.535) / 0.156 / 100
        if self.lactating:
            c = 4 if self.herd_size > 300 else 3
            g = self.feed_supply_past_adj() * 0.0025 * (0.9 - dig) + TERRAIN_FACTOR * 0.0026 * (
                0.1 / (0.057 * p + 0.16) + c)
        else:
            g = self.past_dm * 0.0025 * (0.9 - dig) + TERRAIN_FACTOR * 0.0026 * (
                0.025 / (0.057 * p + 0.16) + 1)
        km = md / 18.4 * 0.35 + 0.503
        if self.open_lwt < 0:
            return 0.0
        return (0.42 * self.open_lwt ** 0.75 * math.exp(-0.03 * age) / km + y / 240 * 0.62
                + g / km * self.open_lwt + h)

    def me_total(self):
        return self.me_preg + self.me_lact + self.me_main() + self.me_grow + self.me_bcs

    def bwg(self):
        return self.bwg1 + self.bwg2

    def calving_month(self):
        start = datetime.date(self.year, self.month, self.day1)
        return (start - datetime.timedelta(days=self.lact_day)).month

    def yield_solids(self):
        return self.yield_fat + self.yield_protein

    # Growth: a cow of four years or more has reached her mature weight.
    def growth(self, lactating):
        w = self.open_adj_lwt()
        bwg = 0.0
        evg = (0.0332 * w - 0.000009 * w * w + 4.1) * 1.15 / (1 - 0.1475 * bwg)
        if self.past_dm > 0:
            if lactating:
                kg = (0.02 * self.diet_md() + 0.4) * 0.95
            else:
                kg = 0.03731 * self.md * (1 - 0.12 * math.sin(0.0172 * self.doy) * LATITUDE / 40)
        else:
            kg = 0.043 * self.diet_md()
        return bwg, kg, evg * bwg / kg

    # Body condition.
    def lipid(self, fs):
        """Condition change, body-weight change and its ME from the target condition curve."""
        live, body, bcs = self.open_lwt, self.open_body_wt(), self.open_bcs
        ri = fs - 0.03 * live
        age_adj = {2: 0.0, 3: -0.15}.get(round_even(AGE), -0.3 if 4 <= round_even(AGE) <= 8 else 0)
        autumn = AUT_BCS if 2 <= self.calving_month() <= 5 else 0.0
        ln = lipid_fraction(autumn + BV_BCS + age_adj + 4.46)
        le = lipid_fraction(autumn + BV_BCS + 4.96)
        l0 = lipid_fraction(bcs)
        s1 = (ln - l0) * 2 / 80
        s2 = (le - l0) * 2 / 280
        k = 0.00004
        if bcs < 4.3:
            k = max(0.00001 + 0.00006 * (bcs - 3.8), 0.00001)
        f = k * ri
        if self.lact_day <= 80:
            dl = s1 * (1 - self.lact_day / 80) + f
        else:
            dl = s2 / 280 * (self.lact_day - 80) + f
        bcsg = score_of(l0 + dl) - bcs
        x = (bcs - 5) + bcsg
        w = max(body, BCS_MIN_LWT)
        e5 = body - (bcs - 5) * 0.0658 * w
        bwg = e5 / (1 - 0.0658 * x) - body
        bwg = self.floor_bwg(bwg)
        return bcsg, bwg, self.me_of_bwg(bwg)

    def floor_bwg(self, bwg):
        if bwg < MIN_BWG and 1 <= self.month <= 5:
            bwg = MIN_BWG
        if self.open_bcs <= MIN_BCS and bwg < 0:
            bwg = 0.0
        return bwg

    def gain_divisor(self):
        return 19 / (0.043 * self.diet_md()) + 15

    def me_of_bwg(self, bwg):
        return bwg * self.gain_divisor() if bwg > 0 else bwg * 22.61904761904762

    def adjust_bcs(self, me_bcs, delta):
        me_bcs += delta
        bwg = me_bcs / self.gain_divisor() if me_bcs > 0 else me_bcs / 22.61904761904762
        bwg = self.floor_bwg(bwg)
        body, bcs = self.open_body_wt(), self.open_bcs
        e5 = body - (bcs - 5) * unit_wt(body)
        new = body + bwg
        bcsg = (new - e5) / unit_wt(new) - (bcs - 5)
        return me_bcs, bwg, bcsg

    # Alveoli: the energy the cow directs to milk.
    def lact_energy(self, fs, fs_adj):
        live, bcs, age = self.open_lwt, self.open_bcs, AGE
        ri = fs - 0.03 * live
        c = 37.6 * ri + 0.139 * (BV_MILK + 37) * fs_adj + 500
        c0 = 500
        dlen = pre_calving_day_length(self.doy, self.highest_lact_day)
        a0 = A0_COEFF + c * 3000000  # a cow of four to eight years
        a0 += (dlen - 9.47) * AUT_YLD * 100000000
        k1 = (4.32 - 0.035 * age) * 1000000000
        k2 = 0.3
        if bcs <= 1:
            bcs = 1
        k3 = 0.148 * bcs - 0.0174 * bcs * bcs - 0.00005 * (c - c0)
        k4 = 0.317 * age - 0.026 * age * age + 5.02
        k5 = 0.01 * (-0.0005 * (c - c0) - 0.19 * (fs_adj - 11.74) + 3.22)
        if self.lact_length - self.lact_day <= 50:
            k5 += 1 / (1 + math.exp(7.962245601 - 0.08988840306
                                    * (self.lact_day - self.lact_length + 50)))
        s = k3 + k4 + k5
        d = k1 * k3 / (k2 * (k2 - s) + k3 * k5)
        c2 = d / k3 * (k4 + k5 - k2)
        root = math.sqrt(s * s - 4 * k3 * k5)
        w6 = -s / 2 + root / 2
        w7 = -s / 2 - root / 2
        p6 = ((w7 + k2) * d + a0 * k3) / (w6 - w7)
        p7 = -((w6 + k2) * d + a0 * k3) / (w6 - w7)
        c6 = p6 / k3 * (w6 + k4 + k5)
        c7 = p7 / k3 * (w7 + k4 + k5)
        es = fs_adj / (0.04 * live)
        if self.lact_day < 31:
            es -= (30 - self.lact_day) * 0.015
        es = max(es, 0.0)
        mf_active = 1.0  # twice a day, no once-a-day history

        def active(t):
            return mf_active * (c2 * math.exp(-k2 * t) + c6 * math.exp(w6 * t)
                                + c7 * math.exp(w7 * t))

        now = active(self.lact_day)
        at100 = active(100)
        if self.lact_day >= 30:
            early = now
        else:
            a1, a30 = active(1), active(30)
            g = (a30 - a1) * 2 / 30
            early = a1 + self.lact_day * g / 2 + g * (1 - self.lact_day / 30)
        drive = (early * 1e-10) / (at100 * 1e-10)
        self.es = es
        return 0.000000003 * (es * drive) ** 0.4 * now

    # Milk composition: fat and protein %.
    def composition(self, fs):
        x = (2 * self.lact_day - self.lact_length - 15) / (self.lact_length + 5)
        l1 = 1.2247448 * x
        l2 = 2.3717082 * x * x - 0.7905694
        l3 = (5 * x ** 3 - 3 * x) * 0.5
        l4 = (35 * x ** 4 - 30 * x * x + 3) * 0.125
        yield1 = BV_MILK + 4064
        fpct1 = (BV_FAT + 194.1) * 100 / yield1
        ppct1 = (BV_PROTEIN + 146.5) * 100 / yield1
        fat = fpct1 + 0.1 + 0.35 * l1 + 0.177 * l2 + 0.027 * l3 + 0.112 * l4
        protein = ppct1 + 0.2 + 0.2 * l1 + 0.182 * l2 + 0.094 * l3 + 0.216 * l4
        ri = fs - 0.03 * self.open_lwt
        dlen = pre_calving_day_length(self.doy, self.lact_day)
        t, p = self.doy, 40
        autumn_fat = (0.000918 * math.sin(2 * math.pi * t / 387 + 5.77)
                      + (0.0000378 * math.sin(2 * math.pi * t / 395.98 + 5.82) + 0.00000804)
                      * (LATITUDE - p) - 0.000226) * 100
        autumn_protein = (0.0009345 * math.sin(2 * math.pi * t / 330.93 + 3.94)
                          + (0.0000378 * math.sin(2 * math.pi * t / 350.53 + 4.2) + 0.0000209)
                          * (LATITUDE - p) - 0.000558) * 100
        bcs_fat = (self.open_bcs - 4.5) * 0.1 if self.open_bcs > 4.5 else 0.0
        fat_pct = fat - 0.02 * ri - 0.063 * (dlen - 9.47) + autumn_fat + bcs_fat
        protein_pct = protein + 0.0166 * ri - 0.016 * (dlen - 9.47) + autumn_protein
        return fat_pct, protein_pct

    # Milk yield.
    def milk_yield(self, lact_energy, me_bcs):
        s = (BV_PROTEIN + BV_FAT + 340.6) * 100 / (BV_MILK + 4064)
        ne = 0.3255 * s + 0.782
        me_kg = min(ne / (0.02 * self.diet_md() + 0.4), 6.0)
        base = lact_energy / ne
        preg_adj = 0.0  # nobody is pregnant while milked
        if me_bcs > 0:
            me_bcs = 0.0
        bcs_adj = -0.84 * me_bcs / me_kg
        y = base + preg_adj + bcs_adj  # Friesians have no hybrid vigour to add
        t = self.doy
        y += (1.99 * math.sin(2 * math.pi * t / 378.62 + 2.72)
              + (0.08 * math.sin(2 * math.pi * t / 380.715 + 2.73) - 0.0233) * (LATITUDE - 40)
              - 0.612)
        y += -y * self.heat_stress_ms()
        return max(y, 0.0), (base + preg_adj) * me_kg, me_kg

    def run(self, solver_failed):
        """One evaluation at the record's pasture allowance; the ME gap goes to condition."""
        fs = self.feed_supply_past()
        fs_adj = self.feed_supply_past_adj()
        self.bwg1, self.kg, self.me_grow = self.growth(True)
        lact_energy = self.lact_energy(fs, fs_adj)
        fat_pct, protein_pct = self.composition(fs)
        self.bcsg, self.bwg2, self.me_bcs = self.lipid(fs)
        self.yield_milk, self.me_lact, me_kg = self.milk_yield(lact_energy, self.me_bcs)
        self.yield_fat = fat_pct / 100 * self.yield_milk
        self.yield_protein = protein_pct / 100 * self.yield_milk
        self.me_raw_total = self.me_total()
        if solver_failed:
            h = (self.target_me - self.me_raw_total) / 2
            self.me_lact += h
            self.me_raw_total += h
            self.yield_milk = max(self.yield_milk + h / me_kg, 0.0)
            self.yield_fat = fat_pct / 100 * self.yield_milk
            self.yield_protein = protein_pct / 100 * self.yield_milk
        self.me_bcs, self.bwg2, self.bcsg = self.adjust_bcs(
            self.me_bcs, self.target_me - self.me_raw_total)
        self.past_dm = max(self.me_total(), 0.0) / self.md

    def calculate_dry(self):
        self.set_diet_me_to(self.diet_me())
        m = self.est_mature_wt()
        q = 920 / (4 * m ** 0.75)
        v = (q + (21.3 - q) / (1 + math.exp(-6 * (self.open_lwt / m - 0.4))) + 5.7) * 0.92
        r = self.diet_me() - self.me_main() - self.me_preg
        self.bwg1, self.kg, self.me_grow = self.growth(False)
        if self.kg != 0:
            self.me_bcs = r - self.me_grow
            self.bwg2 = self.me_bcs / (v / self.kg * 1.1 + 15)
            self.bcsg = self.bwg2 / unit_wt(self.open_body_wt())


class Solver:
    """False position on the pasture allowance, started from the last solve's allowance."""

    def __init__(self):
        self.last_allow = 0.0

    def solve(self, data):
        data.set_diet_me_to(data.target_me)
        data.target_me = data.diet_me()
        state = {"cow": None}

        def evaluate(x, failed=False):
            cow = data.copy()
            cow.past_allow = x
            cow.run(failed)
            state["cow"] = cow
            return cow.me_raw_total - cow.target_me

        def converged(diff):
            return abs(diff) < SOLVER_PRECISION

        self.false_position(evaluate, converged)
        p = state["cow"].past_allow
        if p <= MIN_ALLOW or p >= MAX_ALLOW:
            evaluate(p, True)
        self.last_allow = state["cow"].past_allow
        return state["cow"]

    def false_position(self, evaluate, converged):
        hi = MAX_ALLOW
        last = min(self.last_allow, MAX_ALLOW)
        last = max(last, MIN_ALLOW)
        g = evaluate(last)
        if converged(g):
            return
        x0, x1 = MIN_ALLOW, hi
        if g < 0:
            x0 = last
        else:
            x1 = last
        f0 = evaluate(x0)
        if converged(f0) or f0 >= 0:
            return
        f1 = evaluate(x1)
        if converged(f1) or f1 <= 0:
            return
        side = 0
        for _ in range(20):
            if f0 == f1:
                return
            x = (f0 * x1 - f1 * x0) / (f0 - f1)
            x = max(min(x, MAX_ALLOW), MIN_ALLOW)
            if abs(x1 - x0) < 0.01:
                return
            fx = evaluate(x)
            if converged(fx):
                return
            if fx * f1 > 0:
                x1, f1 = x, fx
                if side == -1:
                    f0 /= 2
                side = -1
            elif f0 * fx > 0:
                x0, f0 = x, fx
                if side == 1:
                    f1 /= 2
                side = 1
            else:
                return


def preg_me(live, preg_day, preg_pct):
    if live < 0 or preg_pct == 0 or preg_day == 0:
        return 0.0
    e = math.exp(-5.76e-5 * preg_day)
    big = 10 ** (151.665 - 151.64 * e)
    g = (live * 0.00195 * big * 0.0201 * e) / 0.133 * (live * 0.078 / 40)
    return g * (preg_pct / 100) * 1.52


# ---------------------------------------------------------------------------------------------
# The herd run.


class Period:
    def __init__(self, start):
        self.start = start
        self.end = start
        self.groups = {}  # "dry", "tad": start values of the group
        self.highest_lact_day = 0
        self.records = {}

    def days(self):
        return self.end - self.start + 1


def start_values(herd, period):
    herd.day = period.start
    for state in ("dry", "tad"):
        s = herd.stats(state)
        group = {"number": s["number"]}
        if s["number"] > 0:
            group.update({
                "col": 0 if state == "dry" else herd.colostrum_number(state),
                "bwt": s["bwt"],
                "bcs": s["bcs"],
                "lactday": 0 if state == "dry" else round_even(s["lactday"]),
                "pregnum": s["pregnum"],
                "pregday": round_even(s["pregday"]),
                "pregwt": s["pregwt"],
            })
        period.groups[state] = group
    period.highest_lact_day = herd.highest_lact_day()


def build_record(period, state, diet, solver):
    group = period.groups[state]
    md, lact_dm, dry_dm = diet
    day = from_day_number(period.start)
    cow = Cow()
    cow.lactating = state == "tad"
    cow.herd_size = period.groups["dry"]["number"] + period.groups["tad"]["number"]
    cow.year, cow.month, cow.day1 = day.year, day.month, day.day
    cow.doy = day.timetuple().tm_yday
    cow.number_tot = group["number"]
    cow.number_col = group["col"]
    cow.md = md
    cow.past_input = cow.past_dm = lact_dm if cow.lactating else dry_dm
    cow.open_lwt = group["bwt"] + group["pregwt"]
    cow.open_bcs = group["bcs"]
    cow.open_preg_wt = group["pregwt"]
    cow.preg_pct = group["pregnum"] * 100 / group["number"]
    cow.me_preg = preg_me(cow.open_lwt, group["pregday"], cow.preg_pct)
    if not cow.lactating:
        cow.calculate_dry()
        return cow
    cow.lact_day = group["lactday"]
    cow.highest_lact_day = period.highest_lact_day
    cow.lact_length = 330  # no dry-off ahead
    cow.target_me = lact_dm * md
    return solver.solve(cow)


def end_period(herd, period, diet, solver):
    herd.day = period.end
    ends = {}
    for state in ("dry", "tad"):
        group = period.groups[state]
        if group["number"] <= 0:
            continue
        record = build_record(period, state, diet, solver)
        period.records[state] = record
        end_bwt = group["bwt"] + record.bwg() * period.days()
        end_bcs = min(max(group["bcs"] + record.bcsg * period.days(), 1.0), 9.0)
        ends[state] = (end_bwt + herd.stats(state)["pregwt"], end_bcs)
    for state, (lwt, bcs) in ends.items():
        herd.shift_lwt(state, lwt)
        herd.shift_bcs(state, bcs)


def months():
    year, month = RUN_START.year, RUN_START.month
    while datetime.date(year, month, 1) <= RUN_END:
        yield year, month
        year, month = (year + 1, 1) if month == 12 else (year, month + 1)


def run(diet):
    Random.seed = 0
    birth_wt = OPENING_LWT * 0.078
    herd = Herd(birth_wt)
    opening = day_number(RUN_START)
    herd.day = opening
    herd.set_normal(OPENING_LWT, OPENING_LWT_CV, OPENING_BCS, OPENING_BCS_CV, COWS)
    herd.apply_mating(day_number(PSC) - GESTATION, day_number(PSC), spread_numbers())
    herd.shift_lwt("all", OPENING_LWT)
    solver = Solver()
    periods = []
    for year, month in months():
        first = day_number(datetime.date(year, month, 1))
        last = day_number((datetime.date(year + month // 12, month % 12 + 1, 1)
                           - datetime.timedelta(days=1)))
        step = 1 if round_even(herd.stats("all")["lactday"]) <= 60 else TIMESTEP_DAYS
        for third, (a, b) in enumerate([(first, first + 9), (first + 10, first + 19),
                                        (first + 20, last)]):
            s = a
            while s <= b:
                e = min(s + step - 1, b)
                period = Period(s)
                start_values(herd, period)
                period.end = e
                end_period(herd, period, diet, solver)
                periods.append(period)
                s = e + 1
            if third == 0:
                herd.smooth()
    return periods


def measures(periods):
    daily = {}
    solids = 0.0
    milked = 0
    for p in periods:
        tad = p.records.get("tad")
        milked = max(milked, p.groups["tad"]["number"])
        if tad is None:
            continue
        net = tad.number_tot - tad.number_col
        for d in range(p.start, p.end + 1):
            daily[d] = net * tad.yield_milk
        solids += net * tad.yield_solids() * p.days()
    first = day_number(RUN_START)
    weeks = []
    for w in range((day_number(RUN_END) - first + 1) // 7):
        weeks.append(sum(daily.get(first + 7 * w + i, 0.0) for i in range(7)))
    peak_day = max(daily, key=lambda d: daily[d])
    return weeks, daily[peak_day], from_day_number(peak_day), solids / milked, milked


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lactation.txt")
    lines = ["# Written by lactation.py beside this file; do not edit by hand.",
             "# diet, key, value: weekly herd milk (litres, weeks from 1 June 2020), the peak of",
             "# the herd's daily milk (litres) and its date, the season's milk solids per cow",
             "# milked (kg) and the cows milked."]
    for name, diet in DIETS.items():
        weeks, peak, peak_day, solids, milked = measures(run(diet))
        for i, litres in enumerate(weeks):
            lines.append(f"{name} week{i + 1} {litres:.3f}")
        lines.append(f"{name} peak {peak:.3f}")
        lines.append(f"{name} peakday {peak_day.isoformat()}")
        lines.append(f"{name} solids {solids:.4f}")
        lines.append(f"{name} milked {milked}")
    with open(out, "w", encoding="ascii") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
