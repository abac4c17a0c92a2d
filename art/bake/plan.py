"""Discovers the jobs and gives each the key of its output."""

import importlib
import traceback
from dataclasses import dataclass
from fnmatch import fnmatchcase

from art.bake.cache import read_json, write_json
from art.bake.declare import declared_in
from art.bake.errors import BakeError
from art.bake.sources import digest


@dataclass
class Job:
    name: str
    module: str
    area: str | None
    needs: list[str]
    code_digest: str
    data_digest: str
    key: str = ""


def matching(names, pattern):
    """The names that a pattern selects. A package, module or table stands for all the jobs in it."""
    forms = (pattern, f"{pattern}.*", f"{pattern}:*")
    return [name for name in names if any(fnmatchcase(name, form) for form in forms)]


def make_plan(sources, cache):
    """Every job by its name, each after those that it needs."""
    jobs = {}
    for module in sources.job_modules():
        for job in _jobs_of(module, sources, cache):
            if jobs.setdefault(job.name, job) is not job:
                raise BakeError(f"two jobs are named {job.name}")
    plan = {}
    for name in jobs:
        _add_to_plan(name, jobs, plan, ())
    return plan


def select(plan, patterns):
    """The part of the plan that the patterns ask for, with all that it needs."""
    chosen = set()
    for pattern in patterns:
        names = matching(plan, pattern) or matching(plan, f"*{pattern}*")
        if not names:
            raise BakeError(f"no job matches {pattern}")
        chosen.update(names)
    for job in reversed(plan.values()):
        if job.name in chosen:
            chosen.update(job.needs)
    return {name: job for name, job in plan.items() if name in chosen}


def _jobs_of(module, sources, cache):
    """Importing is slow, so a module's list of jobs is remembered until its code or data change."""
    code_digest = sources.code_digest(module)
    path = cache.listing(digest(module, code_digest))
    listing = read_json(path, None)
    if listing is None or any(row["digest"] != sources.data_digest(module, row["data"]) for row in listing):
        listing = _list_by_importing(module, sources)
        write_json(path, listing)
    return [Job(row["name"], module, row["area"], row["needs"], code_digest, row["digest"]) for row in listing]


def _list_by_importing(module, sources):
    try:
        importlib.import_module(module)
    except Exception as error:
        raise BakeError(f"{module} does not import:\n{traceback.format_exc()}") from error
    return [
        dict(name=job.name, area=job.area, needs=job.needs, data=job.data, digest=sources.data_digest(module, job.data))
        for job in declared_in(module)
    ]


def _add_to_plan(name, jobs, plan, dependents):
    if name in plan:
        return
    if name in dependents:
        raise BakeError(f"jobs need each other: {' -> '.join((*dependents, name))}")
    job = jobs[name]
    job.needs = _resolve_needs(job, jobs)
    for need in job.needs:
        _add_to_plan(need, jobs, plan, (*dependents, name))
    job.key = digest(name, job.code_digest, job.data_digest, *(plan[need].key for need in job.needs))
    plan[name] = job


def _resolve_needs(job, jobs):
    names = []
    for pattern in job.needs:
        found = [name for name in matching(jobs, pattern) if name != job.name]
        if not found:
            raise BakeError(f"{job.name} needs {pattern}, and there is no such job")
        names.extend(found)
    return list(dict.fromkeys(names))
