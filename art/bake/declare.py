"""The decorator by which a baker declares its jobs."""

from dataclasses import dataclass
from typing import Callable


@dataclass(frozen=True)
class Declared:
    """One job, as its module declares it."""

    name: str
    area: str | None
    needs: list[str]
    data: list[str]
    function: Callable
    arguments: tuple
    takes_inputs: bool


_declared: list[Declared] = []


def job(*, area=None, each=None, needs=None, data=()):
    """Declares `function(out[, row][, inputs])` as a job that writes files into the folder `out`.

    The job is named after its module and function: `shell.title.logo`, or `shell.title.logo:KEY` for a row.

    area:  where the files ship. With None nothing does; nor do top-level files and folders that start with "_".
    each:  a dict of rows, or a list of keys. There is one job for each, which is handed its row.
    needs: jobs that run first, as functions or name patterns; or a function from the row to such a list.
           The job is then handed `inputs`, a dict from each of their names to its folder.
    data:  glob patterns, relative to the module's folder, of the other files that the job reads.
    """

    def declare(function):
        function.job_name = f"{function.__module__.partition('.')[2]}.{function.__name__}"
        for name, arguments in _instances(function.job_name, each):
            wanted = needs(*arguments) if callable(needs) else needs or ()
            patterns = [getattr(need, "job_name", need) for need in wanted]
            _declared.append(Declared(name, area, patterns, list(data), function, arguments, needs is not None))
        return function

    return declare


def _instances(name, table):
    if table is None:
        return [(name, ())]
    rows = table if isinstance(table, dict) else {key: key for key in table}
    return [(f"{name}:{key}", (row,)) for key, row in rows.items()]


def declared_in(module):
    """The jobs of a module that has been imported."""
    return [declared for declared in _declared if declared.function.__module__ == module]
