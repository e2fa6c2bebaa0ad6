"""End-to-end test harness: the program under test and its helpers under Wine on a private
Xvfb display, driven with xdotool and checked through screenshots and exit codes.

A `Machine` is one such test computer: its own X server showing a known desktop picture,
its own Wine prefix with a running wineserver, and the processes started on it.
"""
from .machine import Machine, Program
from .paths import helper_path, program_path
from .polling import wait_until
from .screen import Screen

__all__ = ["Machine", "Program", "Screen", "helper_path", "program_path", "wait_until"]
